#include "payroll/Cierre.h"

#include <QScopeGuard>

#include "core/Fallo.h"
#include "core/Globales.h"
#include "core/Transaccion.h"
#include "core/clsBDD.h"
#include "payroll/ArchivoDeCorte.h"
#include "payroll/RejillaDePago.h"

namespace {

constexpr TipoAD kTipoDeAdeudo{TipoAD::kDescuento, TipoAD::kCantidadFija};

QString NombreDeCopia(const QString& tabla, const QString& claveCorte) {
    return 'R' + tabla + claveCorte;
}

bool EstaCerrado(clsBDD& bdd, const QString& claveCorte) {
    return bdd.ExisteTabla(NombreDeCopia("ABONODESC", claveCorte));
}

// Only under the exclusive lock, or it could take back the files of a closing that is about to commit.
void Resuelve(clsBDD& bdd, const QString& claveCorte) {
    const ArchivoDeCorte archivo(claveCorte);
    EstaCerrado(bdd, claveCorte) ? archivo.Conserva() : archivo.Revierte();
}

// What this finds stays true: other closings and the bonus and discount dialogs take the same lock.
void VerificaQueSigueVigente(clsBDD& bdd, std::span<const Recibo> recibos) {
    const CuotasAbiertas cuotas(bdd);
    QHash<int, QDate> ultimosPagos;
    bdd.Recorre("SELECT idPersonal, dUltPago FROM PERSONAL", {},
                [&](const Fila& fila) { ultimosPagos.insert(fila[0].Entero(), fila[1].Fecha()); });

    for (const Recibo& recibo : recibos) {
        const RenglonPago& pago = recibo.pago;
        const auto rechaza = [&](const QString& motivo) {
            throw Fallo(motivo.arg(pago.nombre) + " Cierre el cálculo de sueldos y vuelva a generarlo.");
        };
        if (pago.idPersonal != 0 && !ultimosPagos.contains(pago.idPersonal)) {
            rechaza("%1 ya no está en el personal.");
        }
        if (ultimosPagos.value(pago.idPersonal) != pago.ultimoPago) {
            rechaza("La fecha del último pago de %1 cambió después de calcular su sueldo.");
        }
        const auto vigentes = cuotas.De(pago.idPersonal);
        if (!std::ranges::equal(vigentes, recibo.cuotas)) {
            rechaza("Los bonos o descuentos de %1 cambiaron después de generar su recibo.");
        }
        // The grid is archived as it was calculated, so it must have been calculated on what is charged.
        if (!std::ranges::equal(vigentes, pago.cuotas)) {
            rechaza("Los bonos o descuentos de %1 cambiaron después de calcular su sueldo.");
        }
    }
}

void CopiaTablas(clsBDD& bdd, const QString& claveCorte) {
    for (const QString tabla : {"ABONODESC", "PERSONAL", "DETABONODESC"}) {
        bdd.Escribe("SELECT * INTO " + NombreDeCopia(tabla, claveCorte) + " FROM " + tabla);
    }
}

void AseguraTipoDeAdeudo(clsBDD& bdd) {
    if (bdd.LeePrimera("SELECT 1 FROM ABONODESC WHERE cCveAD = ?", {kClaveAdeudo})) return;
    bdd.Inserta("ABONODESC", {{"cCveAD", kClaveAdeudo},
                              {"cDescAD", "DEBIDO DE SU PAGO ANTERIOR"},
                              {"cTipoAD", kTipoDeAdeudo.Codigo()}});
}

void AvanzaCuota(clsBDD& bdd, const CuotaAbierta& cuota, Moneda importe) {
    // SQLite adds in floating point; rounding keeps its errors from building up.
    const QString avance =
        "UPDATE DETABONODESC SET rPagoActual = rPagoActual + 1, "
        "rDescontado = round(coalesce(rDescontado, 0) + ?, 4)";
    if (cuota.EsPorcentaje()) {
        bdd.Escribe(avance + " WHERE idAbonoDesc = ?", {importe, cuota.idAbonoDesc});
    } else {
        bdd.Escribe(
            avance + ", rPorDescontar = round(coalesce(rPorDescontar, 0) - ?, 4) WHERE idAbonoDesc = ?",
            {importe, importe, cuota.idAbonoDesc});
    }
}

void AnotaAdeudo(clsBDD& bdd, int idPersonal, Moneda adeudo) {
    // The catalogue lets the type be edited, and a debt of 150 must not become 150 %, or a bonus.
    if (!bdd.LeePrimera("SELECT 1 FROM ABONODESC WHERE cCveAD = ? AND cTipoAD = ?",
                        {kClaveAdeudo, kTipoDeAdeudo.Codigo()})) {
        throw Fallo(QString("Para pasar un adeudo al siguiente periodo, la clave %1 del catálogo de Bonos y "
                            "Descuentos debe ser un descuento de cantidad fija.")
                        .arg(kClaveAdeudo));
    }
    bdd.Inserta("DETABONODESC", {{"cCveAD", kClaveAdeudo},
                                 {"idPersonal", idPersonal},
                                 {"rTotalDescuento", adeudo},
                                 {"rAdescontar", adeudo},
                                 {"rPorDescontar", adeudo},
                                 {"rNumPagos", 1},
                                 {"rPagoActual", 0},
                                 {"rDescontado", 0}});
}

void Liquida(clsBDD& bdd, const Recibo& recibo, QDate fin) {
    const RenglonPago& pago = recibo.pago;
    // Moved backwards, it would make paid days payable again.
    if (!pago.ultimoPago.isValid() || pago.ultimoPago < fin) {
        bdd.Escribe("UPDATE PERSONAL SET dUltPago = ? WHERE idPersonal = ?", {fin, pago.idPersonal});
    }
    for (const CuotaAbierta& cuota : recibo.cuotas) AvanzaCuota(bdd, cuota, recibo.ImporteDe(cuota));
    if (const Moneda neto = recibo.Neto(); neto < Moneda()) AnotaAdeudo(bdd, pago.idPersonal, -neto);
}

void Cierra(const PeriodoDePago& periodo, const Recibos& recibos, const ArchivoCSV& datos) {
    const QString clave = periodo.ClaveCorte();
    clsBDD bdd(gsConexion);
    Transaccion transaccion(bdd, Transaccion::kExclusiva);
    Resuelve(bdd, clave);
    if (EstaCerrado(bdd, clave)) throw Fallo(QString("El periodo %1 ya se había cerrado.").arg(clave));
    VerificaQueSigueVigente(bdd, recibos.recibos);

    CopiaTablas(bdd, clave);
    AseguraTipoDeAdeudo(bdd);
    for (const Recibo& recibo : recibos.recibos) Liquida(bdd, recibo, periodo.fin);

    const ArchivoDeCorte archivo(clave);
    try {
        archivo.Coloca(recibos.pagina.Bytes(), datos.Bytes());
    } catch (...) {
        archivo.Revierte();
        throw;
    }
    transaccion.Confirma();
}

}  // namespace

void CierraPeriodo(const Nomina& nomina, const Recibos& recibos) {
    // Before taking the lock, for which the terminals' registrations may have to wait.
    const ArchivoCSV datos = CSVDePago(nomina, nomina.periodo.ClaveCorte());
    // A commit that reports a failure may still have gone through, so the database has the last word.
    const auto alTerminar = qScopeGuard(ResuelveCierresInterrumpidos);
    Cierra(nomina.periodo, recibos, datos);
}

void ResuelveCierresInterrumpidos() noexcept {
    try {
        if (CortesEnDuda().isEmpty()) return;
        clsBDD bdd(gsConexion);
        const Transaccion turno(bdd, Transaccion::kExclusiva);
        for (const QString& clave : CortesEnDuda()) Resuelve(bdd, clave);
    } catch (const std::exception& error) {
        qWarning("Queda un cierre de periodo por verificar: %s", error.what());
    }
}
