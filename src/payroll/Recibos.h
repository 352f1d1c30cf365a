#pragma once

#include "core/PaginaHTML.h"
#include "payroll/CuotaAbierta.h"
#include "payroll/Nomina.h"

// What an employee is handed, and so what the closing charges.
struct Recibo {
    struct Ficha {
        QString rfc;
        QString curp;
        QString depto;
        QString puesto;
    };

    RenglonPago pago;
    Ficha ficha;
    // As they stood when the receipt was made. They apply even to someone who had no scheduled days.
    std::vector<CuotaAbierta> cuotas;

    // Percentages are taken of the amounts printed, not of the unrounded gross pay.
    BaseDeCuotas Base() const { return {.brutoExento = pago.SumaDeExentos()}; }
    Moneda ImporteDe(const CuotaAbierta& cuota) const { return cuota.Importe(Base()); }
    Moneda Percepciones() const;
    Moneda Deducciones() const;
    // Below zero, it is what the employee still owes.
    Moneda Neto() const { return Percepciones() - Deducciones(); }
};

struct OpcionesDeRecibos {
    // Only printed; the period and its key stay as calculated.
    QDate del;
    QDate al;
    int porPagina = 1;
};

struct Recibos {
    std::vector<Recibo> recibos;
    PaginaHTML pagina;
};

// One for each row, and the page that prints them. Writes nothing; a failed read throws.
Recibos GeneraRecibos(const Nomina& nomina, const OpcionesDeRecibos& opciones);
