#pragma once

#include <QHash>
#include <span>
#include <vector>

#include "core/Moneda.h"
#include "payroll/TipoAD.h"

class clsBDD;

// The exempt gross pay of which percentages are taken.
struct BaseDeCuotas {
    Moneda brutoExento;

    Moneda Porcentaje(Moneda porciento) const;
};

// A bonus or discount of an employee that still has instalments to go.
struct CuotaAbierta {
    int idAbonoDesc = 0;
    QString clave;
    QString descripcion;
    std::optional<TipoAD> tipo;
    Moneda total;  // for a percentage, the percentage itself
    Moneda porPago;
    Moneda aplicado;
    // Instalments made, and in all.
    Moneda pagosHechos;
    Moneda pagos;

    bool Es(TipoAD::Clase clase) const { return tipo && tipo->clase == clase; }
    bool EsPorcentaje() const { return tipo && tipo->base == TipoAD::kPorcentaje; }

    // What it pays or charges in a period, in whole cents.
    Moneda Importe(BaseDeCuotas base) const;

    bool operator==(const CuotaAbierta&) const = default;
};

// What the bonuses, or the discounts, come to.
Moneda SumaCuotas(std::span<const CuotaAbierta> cuotas, TipoAD::Clase clase, BaseDeCuotas base);

// Everybody's, in one query; those whose type no longer exists are left out. A failed read throws.
class CuotasAbiertas {
public:
    explicit CuotasAbiertas(clsBDD& bdd);

    // In the order in which they were given.
    std::span<const CuotaAbierta> De(int idPersonal) const;

private:
    QHash<int, std::vector<CuotaAbierta>> porEmpleado_;
};
