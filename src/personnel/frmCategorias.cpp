/*
 * Lists the rows of SUELDOS with their pay and the period it covers. The constructor gives
 * Inicia() the dialog frmSueldo and the method that fills the grid, and Extras() supplies the name
 * on the chosen row.
 */
#include "personnel/frmCategorias.h"

#include "core/Texto.h"
#include "payroll/FormaPago.h"
#include "payroll/frmSueldo.h"

namespace {

const Lista kLista{
    .nombre = "frmCategorias",
    .leyenda = "Categorías.",
    .titulo = "Categorías para empleados.",
    .subtitulo = "Definición de categorías y sueldos para empleados.",
    .icono = "categorias",
    .tamano = {7305, 4845},
    .hojas =
        {{.columnas = {{"Clave", 9.63}, {"Categoría", 25.12}, {"Sueldo", 9.12, Qt::AlignRight}, {"Por", 8}},
          .eligeParaModificar = "Por favor seleccione primero la categoría a modificar.",
          .eligeParaEliminar = "Por favor seleccione primero la categoría a eliminar.",
          .numerada = true}},
    .minimo = {4000, 3000},
    .alEncoger = Lista::AlEncoger::SeDetiene,
    .textoNuevo = "&Nueva",
};

// Trims the letter for the lookup but not for the result: a code read as kOtra leaves the switch
// and is shown exactly as stored.
QString Lapso(const QString& letra) {
    switch (LeeFormaPago(Recorta(letra))) {
        case FormaPago::kMensual: return "Mes";
        case FormaPago::kQuincenal: return "Qna";
        case FormaPago::kSemanal: return "Semana";
        case FormaPago::kDiaria: return "Día";
        case FormaPago::kPorHora: return "Hora";
        case FormaPago::kOtra: break;
    }
    return letra;
}

}  // namespace

frmCategorias::frmCategorias() : FormaLista(kLista) {
    Inicia<frmSueldo>(&frmCategorias::MuestraCategorias);
}

void frmCategorias::MuestraCategorias() {
    Muestra("SELECT cCveSueldo, cSueldo, rSueldo, cFormaPago FROM SUELDOS ORDER BY cSueldo, cCveSueldo", {},
            [](const Fila& fila) -> QStringList {
                // The order must match the columns of kLista: key, name, pay, period.
                return {fila[0].Texto(), fila[1].Texto(), fila[2].Texto(), Lapso(fila[3].Texto())};
            });
}

// The list has one element even with no row chosen (renglon below 0), when that element is an
// empty string.
QStringList frmCategorias::Extras(int renglon) const {
    return {renglon < 0 ? QString() : Rejilla().text(renglon, 1)};
}
