/*
 * Derives each amount from unrounded figures and rounds at the end: 100.00 in 3 with 2 made gives
 * 33.33, 66.67 and 33.33.
 */
#include "payroll/PlanDePagos.h"

namespace {

Moneda ACentavos(Moneda importe) {
    // Negatives are rounded as positives and turned back, because the remainder below cuts towards
    // zero.
    if (importe < Moneda()) return -ACentavos(-importe);
    // Half a cent is added and the rest cut off: 1.2350 becomes 1.2400.
    const qint64 diezmilesimas = (importe + Moneda::DeDiezmilesimas(50)).Diezmilesimas();
    return Moneda::DeDiezmilesimas(diezmilesimas - diezmilesimas % 100);
}

}  // namespace

PlanDePagos PlanDePagos::De(Moneda total, Moneda numPagos, Moneda pagoActual) {
    // With no instalments there is nothing to divide by, and the whole total stays outstanding.
    const Moneda cuota = numPagos > Moneda() ? total.Entre(numPagos) : Moneda();
    const Moneda aplicado = pagoActual > Moneda() ? pagoActual * cuota : Moneda();
    return {ACentavos(cuota), ACentavos(aplicado), ACentavos(total - aplicado)};
}
