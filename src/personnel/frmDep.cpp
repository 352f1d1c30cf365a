/*
 * Lists the departments by name, with frmABCDepto as the dialog that edits them. MuestraDep() both
 * sets the heading and fills the grid, so each reload refreshes the two together.
 */
#include "personnel/frmDep.h"

#include "core/Globales.h"
#include "personnel/frmABCDepto.h"

namespace {

const Lista kLista{
    .nombre = "frmDep",
    .leyenda = "Departamentos",
    .titulo = "Departamentos.",
    .subtitulo = "Lista de departamentos del sistema.",
    .icono = "departamentos",
    .tamano = {4815, 4560},
    .hojas = {{.columnas = {{"IDE", 0}, {"Departamento", 35.5}},
               .eligeParaModificar = "Por favor seleccione primero el departamento a modificar.",
               .eligeParaEliminar = "Por favor seleccione primero el departamento a eliminar."}},
};

}  // namespace

frmDep::frmDep() : FormaLista(kLista) {
    Inicia<frmABCDepto>(&frmDep::MuestraDep);
}

void frmDep::MuestraDep() {
    // Set here because kLista is built at static initialization, too early to rely on gsDepto.
    Rejilla().setHeader(1, "Departamentos (" + gsDepto + ')');
    Muestra("SELECT idDepto, cDepto FROM DEPTOS ORDER BY cDepto, idDepto");
}
