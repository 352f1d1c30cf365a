/*
 * Shows one employee's leave of a single type, latest end date first. Abre() builds the window and
 * runs it modally, and the employee and type kept in its constant members filter the query and are
 * passed on through Extras().
 */
#include "personnel/frmFaltoPor.h"

#include "controls/Cajas.h"
#include "personnel/frmABCFaltoPor.h"

namespace {

const Lista kLista{
    .nombre = "frmFaltoPor",
    .leyenda = "Permisos y Vacaciones.",
    .icono = "vacaciones",
    .tamano = {7950, 5685},
    .hojas = {{.columnas = {{"IDE", 0},
                            {"Del", 9.5},
                            {"Al", 9.5},
                            {"Con sueldo de", 8, Qt::AlignRight},
                            {"Observaciones", 30}},
               .eligeParaModificar = "Por favor seleccione primero el registro a modificar.",
               .eligeParaEliminar = "Por favor seleccione primero el registro a eliminar."}},
    .minimo = {4000, 3000},
};

}  // namespace

void frmFaltoPor::Abre(QWidget* padre, int idPersonal, const QString& nombre, const TipoFalta& tipo) {
    // The window is a temporary that lives until MuestraModal() returns, and building it inside
    // the lambda lets Intenta() cover the constructor too.
    Intenta(padre, kFalloAlLeer, [&] { frmFaltoPor(padre, idPersonal, nombre, tipo).MuestraModal(); });
}

frmFaltoPor::frmFaltoPor(QWidget* padre, int idPersonal, const QString& nombre, const TipoFalta& tipo)
    : FormaLista(kLista, padre), idPersonal_(idPersonal), nombre_(nombre), tipo_(tipo) {
    // The title depends on the type, so it is set here and not in kLista.
    titulo->titulo(tipo_.titulo);
    titulo->SubTitulo("Para: " + nombre_);
    Inicia<frmABCFaltoPor>(&frmFaltoPor::MostrarCatalogo);
}

void frmFaltoPor::MostrarCatalogo() {
    Muestra(
        "SELECT idFaltoPor, dInicio, dFin, rPorcSueldo, cObs FROM FALTOPOR "
        "WHERE cTipoFalta = ? AND idPersonal = ? ORDER BY dFin DESC, idFaltoPor",
        {tipo_.letra, idPersonal_});
}

// Ignores the row, since these values are the same for the whole window.
QStringList frmFaltoPor::Extras(int) const {
    return {tipo_.letra, QString::number(idPersonal_), "Para", ' ' + nombre_};
}
