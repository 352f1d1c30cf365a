/*
 * Shows the catalogue of bonus and discount types, one sheet for each class. MuestraCat reads
 * ABONODESC once and deals the rows out by class, and Extras gives frmABCAD the letter of the
 * active sheet.
 */
#include "payroll/frmDescuentos.h"

#include <array>

#include "core/Globales.h"
#include "payroll/ClaseAD.h"
#include "payroll/frmABCAD.h"

namespace {

Lista Datos() {
    const auto hoja = [](TipoAD::Clase clase) {
        return HojaDe(clase, {{"Clave", 9}, {"Nombre del " + SustantivoDe(clase), 30.5}, {"Tipo", 8.75}});
    };
    return {
        .nombre = "frmDescuentos",
        .leyenda = "Bonos y Descuentos.",
        .titulo = "Catálogo de Bonos y Descuentos.",
        .subtitulo = "Lista de bonos y descuentos a aplicar.",
        .icono = "descuentos",
        .tamano = {6630, 5655},
        .hojas = {hoja(TipoAD::kBono), hoja(TipoAD::kDescuento)},
    };
}

// "DP" gives "Porcentaje". A code that Lee refuses is shown as "?", so the entry stays on the list
// and can be corrected.
QString NombreDeLaBase(const QString& codigo) {
    const auto tipo = TipoAD::Lee(codigo);
    return !tipo ? "?" : tipo->base == TipoAD::kPorcentaje ? "Porcentaje" : "Cantidad Fija";
}

}  // namespace

frmDescuentos::frmDescuentos() : FormaLista(Datos()) {
    Inicia<frmABCAD>(&frmDescuentos::MuestraCat);
}

void frmDescuentos::MuestraCat() {
    std::array<std::vector<QStringList>, 2> hojas;
    for (const Fila& tipo : clsBDD(gsConexion).Lee("SELECT * FROM ABONODESC ORDER BY cDescAD, cCveAD")) {
        const QString codigo = tipo["cTipoAD"].Texto();
        // The class serves as the index, so its values must remain 0 and 1, in step with the order
        // of the sheets in Datos.
        hojas[ClaseDe(codigo)].push_back(
            {tipo["cCveAD"].Texto(), tipo["cDescAD"].Texto(), NombreDeLaBase(codigo)});
    }
    for (const auto clase : {TipoAD::kBono, TipoAD::kDescuento}) Muestra(clase, std::move(hojas[clase]));
}

QStringList frmDescuentos::Extras(int) const {
    return {LetraDe(static_cast<TipoAD::Clase>(HojaActiva()))};
}
