#pragma once

#include <QDate>
#include <vector>

#include "core/Hora.h"
#include "payroll/CuotaAbierta.h"

// What one employee earns in one period: a row of the pay grid. The two rates have four decimals; the other
// amounts are in whole cents, so that totals, exports, receipts and the closing use what the grid shows.
struct RenglonPago {
    int idPersonal = 0;  // 0 when the employee asked for does not exist
    QDate ultimoPago;    // as it stood when the row was calculated
    // The open instalments as they stood then, whether or not the row has scheduled days to charge them on.
    std::vector<CuotaAbierta> cuotas;

    QString numero;
    QString nombre;

    int diasProgramados = 0;
    int diasChecados = 0;
    int diasVacaciones = 0;
    int diasIncapacidad = 0;
    int diasPermiso = 0;
    int faltas = 0;
    int retardos = 0;
    int faltasPorRetardo = 0;

    Hora horasProgramadas;
    Hora horasEsperadas;
    Hora horasChecadas;
    Hora horasExtraExentas;
    Hora horasExtraGravables;
    Hora horasDeRetardo;

    Moneda sueldoNominal;
    Moneda porDia;
    Moneda porHora;
    QString tipoDeCalculo;

    Moneda extraExento;
    Moneda extraGravable;
    Moneda porHorasChecadas;
    Moneda porVacaciones;
    Moneda porIncapacidad;
    Moneda porPermisos;
    Moneda brutoExento;
    Moneda brutoGravado;
    Moneda bonos;
    Moneda descuentos;
    Moneda neto;

    Moneda SumaDeExentos() const {
        return porHorasChecadas + porVacaciones + porIncapacidad + porPermisos + extraExento;
    }
};
