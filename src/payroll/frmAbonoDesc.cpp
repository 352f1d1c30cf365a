/*
 * Lists the bonuses and the discounts of one employee on two sheets, each ending in a row of
 * totals. Abre passes the employee through gsParametro, which the public constructor takes apart
 * again. ObtenAbonoDesc reads both classes with one query, and RenglonesDe picks out the rows of
 * each sheet. Extras describes the employee and the active sheet to frmABCabonoDesc, the dialog
 * that edits a row.
 */
#include "payroll/frmAbonoDesc.h"

#include "controls/Cajas.h"
#include "core/Globales.h"
#include "core/Texto.h"
#include "payroll/ClaseAD.h"
#include "payroll/frmABCabonoDesc.h"

namespace {

Lista::Hoja Hoja(TipoAD::Clase clase) {
    const bool bono = clase == TipoAD::kBono;
    // The nine columns must stay in the order in which RenglonesDe fills them. The first has no
    // width and carries idAbonoDesc.
    Lista::Hoja hoja =
        HojaDe(clase, {{"IDE", 0},
                       {"Clave", 7},
                       {"Descripción del " + SustantivoDe(clase), 25},
                       {"Cantidad total", 10.12, Qt::AlignRight},
                       {bono ? "Número de pagos" : "Número de descuentos", 7.62, Qt::AlignRight},
                       {bono ? "Va en el pago" : "Va en el descuento", 7.12, Qt::AlignRight},
                       {bono ? "Dar en cada pago" : "Cantidad a descontar", 8.5, Qt::AlignRight},
                       {bono ? "Cantidad pagada" : "Cantidad descontada", 10.25, Qt::AlignRight},
                       {bono ? "Faltan por pagar" : "Falta por descontar", 9.87, Qt::AlignRight}});
    hoja.numerada = hoja.conTotales = true;
    return hoja;
}

Lista Datos(const QString& nombre) {
    return {
        .nombre = "frmAbonoDesc",
        .leyenda = "Bonos y Descuentos.",
        .titulo = "Bonos y Descuentos.",
        .subtitulo = "De: " + nombre,
        .icono = "descuentos",
        .tamano = {11475, 6000},
        .hojas = {Hoja(TipoAD::kBono), Hoja(TipoAD::kDescuento)},
        .alEncoger = Lista::AlEncoger::NoCambia,
    };
}

// The assignments of one class, and below them their totals.
std::vector<QStringList> RenglonesDe(TipoAD::Clase clase, const Filas& asignaciones) {
    std::vector<QStringList> renglones;
    Moneda totalFijo, cuotas, aplicado, faltante;
    for (const Fila& fila : asignaciones) {
        const QString codigo = Recorta(fila["cTipoAD"].Texto());
        if (ClaseDe(codigo) != clase) continue;

        const auto cantidad = [&](const QString& columna) { return fila[columna].Importe().Formato(); };
        renglones.push_back({fila["idAbonoDesc"].Texto(), fila["cCveAD"].Texto(), fila["cDescAD"].Texto(),
                             cantidad("rTotalDescuento") + (codigo.endsWith('P') ? " %" : ""),
                             cantidad("rNumPagos"), cantidad("rPagoActual"), cantidad("rAdescontar"),
                             cantidad("rDescontado"), cantidad("rPorDescontar")});
        // Percentages stay out of this sum, as they are not money: 1,000.00 fixed and 10 % give
        // 1,000.00. The other three sums take in each row of the class.
        if (codigo.endsWith('E')) totalFijo += fila["rTotalDescuento"].Importe();
        cuotas += fila["rAdescontar"].Importe();
        aplicado += fila["rDescontado"].Importe();
        faltante += fila["rPorDescontar"].Importe();
    }
    // Added even when the employee has no assignments, so the sheet always ends in a totals row.
    renglones.push_back({"", "", "TOTAL: ", totalFijo.Formato(), "", "", cuotas.Formato(), aplicado.Formato(),
                         faltante.Formato()});
    return renglones;
}

}  // namespace

void frmAbonoDesc::Abre(QWidget* padre, int idPersonal, const QString& nombre) {
    // Has to be set before the window is built, since the constructor reads it.
    gsParametro = QString::number(idPersonal) + ':' + nombre;
    Intenta(padre, kFalloAlLeer, [&] { frmAbonoDesc(padre).MuestraModal(); });
}

// Only the first colon separates: "7:Ana: B" gives employee 7 and the name "Ana: B".
frmAbonoDesc::frmAbonoDesc(QWidget* padre)
    : frmAbonoDesc(padre, gsParametro.section(':', 0, 0).toInt(), gsParametro.section(':', 1)) {}

frmAbonoDesc::frmAbonoDesc(QWidget* padre, int idPersonal, const QString& nombre)
    : FormaLista(Datos(nombre), padre), idPersonal_(idPersonal), nombre_(nombre) {
    for (const auto clase : {TipoAD::kBono, TipoAD::kDescuento}) Rejilla(clase).wrapHeaders(2);
    Inicia<frmABCabonoDesc>(&frmAbonoDesc::ObtenAbonoDesc);
}

void frmAbonoDesc::ObtenAbonoDesc() {
    const Filas asignaciones = clsBDD(gsConexion)
                                   .Lee(
                                       "SELECT d.*, t.cDescAD, t.cTipoAD FROM DETABONODESC d JOIN ABONODESC "
                                       "t ON t.cCveAD = d.cCveAD "
                                       "WHERE d.idPersonal = ? ORDER BY d.idAbonoDesc",
                                       {idPersonal_});
    for (const auto clase : {TipoAD::kBono, TipoAD::kDescuento}) {
        Muestra(clase, RenglonesDe(clase, asignaciones));
        // The last row holds the sums, which can be wider than any single amount above them.
        Rejilla(clase).widenToFit(Rejilla(clase).rowCount() - 1);
    }
}

QStringList frmAbonoDesc::Extras(int) const {
    // The cast relies on the sheets being in the order of TipoAD::Clase, bonuses at 0 and
    // discounts at 1. The blank before the name is the one that Destino expects after the colon.
    return frmABCabonoDesc::Destino{static_cast<TipoAD::Clase>(HojaActiva()), idPersonal_, ' ' + nombre_}
        .Extras();
}
