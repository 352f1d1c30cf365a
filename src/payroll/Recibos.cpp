/*
 * Joins each calculated row with the employee's data and open instalments, and has the page laid
 * out from the result. The pay itself is not recalculated: it comes from the Nomina, while the
 * rest is read when the receipts are made. The totals of a receipt are worked out on demand from
 * the row and the instalments that it keeps.
 */
#include "payroll/Recibos.h"

#include "core/Globales.h"
#include "core/Transaccion.h"
#include "core/clsBDD.h"
#include "payroll/PaginaDeRecibos.h"

namespace {

// Someone whose position or department no longer exists is not among them.
QHash<int, Recibo::Ficha> LeeFichas(clsBDD& bdd) {
    QHash<int, Recibo::Ficha> fichas;
    bdd.Recorre(
        "SELECT P.idPersonal, P.cRFC, P.cCURP, D.cDepto, U.cPuesto FROM PERSONAL P "
        "JOIN PUESTOS U ON U.idPuesto = P.idPuesto JOIN DEPTOS D ON D.idDepto = P.idDepto",
        {}, [&](const Fila& fila) {
            fichas.insert(fila["idPersonal"].Entero(), {fila["cRFC"].Texto(), fila["cCURP"].Texto(),
                                                        fila["cDepto"].Texto(), fila["cPuesto"].Texto()});
        });
    return fichas;
}

std::vector<Recibo> LeeRecibos(const Nomina& nomina) {
    clsBDD bdd(gsConexion);
    // Keeps the instalments and the employees' data from the same moment, though it may be a later
    // one than that of the Nomina.
    const Transaccion lectura(bdd, Transaccion::kLectura);
    const CuotasAbiertas cuotas(bdd);
    const auto fichas = LeeFichas(bdd);

    std::vector<Recibo> recibos;
    recibos.reserve(nomina.renglones.size());
    for (const RenglonPago& pago : nomina.renglones) {
        const auto suyas = cuotas.De(pago.idPersonal);
        // The instalments are copied, since the span points into `cuotas`, which ends with this
        // function. Someone without a Ficha gets a receipt with those four fields blank.
        recibos.push_back({pago, fichas.value(pago.idPersonal), {suyas.begin(), suyas.end()}});
    }
    return recibos;
}

}  // namespace

Moneda Recibo::Percepciones() const {
    // Taxable overtime is added apart because it is earned but does not enter the base of the
    // percentages.
    return pago.SumaDeExentos() + pago.extraGravable + SumaCuotas(cuotas, TipoAD::kBono, Base());
}

Moneda Recibo::Deducciones() const {
    return SumaCuotas(cuotas, TipoAD::kDescuento, Base());
}

Recibos GeneraRecibos(const Nomina& nomina, const OpcionesDeRecibos& opciones) {
    Recibos generados{LeeRecibos(nomina)};
    // Made from the receipts that are returned with it, so what is printed and what the caller
    // goes on to use are the same.
    generados.pagina = PaginaDeRecibos(generados.recibos, gsEmpresa, nomina.periodo.ClaveCorte(), opciones);
    return generados;
}
