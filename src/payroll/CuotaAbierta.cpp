/*
 * Loads the open instalments of all employees in one query, files them by idPersonal, and works
 * out what each one comes to in a period. Callers take an employee's list from CuotasAbiertas::De
 * and pass it to SumaCuotas, or ask a single instalment for its Importe. Both ways end in the same
 * rounding, so a sum agrees with its parts.
 */
#include "payroll/CuotaAbierta.h"

#include "core/clsBDD.h"

Moneda BaseDeCuotas::Porcentaje(Moneda porciento) const {
    // 5 percent of 1200.00 is 5 × 1200 / 100 = 60.00.
    return Moneda::Producto({porciento, brutoExento}, 100);
}

Moneda CuotaAbierta::Importe(BaseDeCuotas base) const {
    // An instalment whose type could not be read is worth nothing, and Es() leaves it out of both
    // classes.
    if (!tipo) return {};
    // In cents, as the receipt shows it: the closing charges no more and no less than that.
    if (EsPorcentaje()) return base.Porcentaje(total).EnCentavos();
    const Moneda resto = total - aplicado;
    // Instalments in cents need not add up to the total, so the last one is whatever the others left.
    const bool esLaUltima = pagosHechos + Moneda(1) >= pagos;
    // With 100.00 in 3 instalments of 33.33, the third finds 66.66 applied and takes 33.34. Before
    // the last, the smaller of the two keeps an instalment from exceeding what is left.
    return (esLaUltima ? resto : std::min(porPago, resto)).EnCentavos();
}

Moneda SumaCuotas(std::span<const CuotaAbierta> cuotas, TipoAD::Clase clase, BaseDeCuotas base) {
    Moneda suma;
    for (const CuotaAbierta& cuota : cuotas) {
        if (cuota.Es(clase)) suma += cuota.Importe(base);
    }
    return suma;
}

CuotasAbiertas::CuotasAbiertas(clsBDD& bdd) {
    bdd.Recorre(
        "SELECT D.idPersonal, D.idAbonoDesc, A.cCveAD, A.cDescAD, A.cTipoAD, D.rTotalDescuento, "
        "D.rAdescontar, D.rDescontado, D.rPagoActual, D.rNumPagos "
        "FROM DETABONODESC D JOIN ABONODESC A ON A.cCveAD = D.cCveAD "
        "WHERE D.rPagoActual < D.rNumPagos AND D.idPersonal IS NOT NULL ORDER BY D.idAbonoDesc",
        {}, [this](const Fila& fila) {
            const CuotaAbierta cuota{.idAbonoDesc = fila["idAbonoDesc"].Entero(),
                                     .clave = fila["cCveAD"].Texto(),
                                     .descripcion = fila["cDescAD"].Texto(),
                                     .tipo = TipoAD::Lee(fila["cTipoAD"].Texto()),
                                     .total = fila["rTotalDescuento"].Importe(),
                                     .porPago = fila["rAdescontar"].Importe(),
                                     .aplicado = fila["rDescontado"].Importe(),
                                     .pagosHechos = fila["rPagoActual"].Importe(),
                                     .pagos = fila["rNumPagos"].Importe()};
            // Appending keeps the order of the query within each employee.
            porEmpleado_[fila["idPersonal"].Entero()].push_back(cuota);
        });
}

// The span looks into this object's own storage, so it must not outlive it; someone with no open
// instalments gets an empty one.
std::span<const CuotaAbierta> CuotasAbiertas::De(int idPersonal) const {
    const auto suyas = porEmpleado_.find(idPersonal);
    return suyas == porEmpleado_.end() ? std::span<const CuotaAbierta>() : *suyas;
}
