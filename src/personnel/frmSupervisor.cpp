#include "personnel/frmSupervisor.h"

#include "core/Globales.h"
#include "personnel/frmABCsupervisor.h"

namespace {

const Lista kLista{
    .nombre = "frmSupervisor",
    .leyenda = "Catálogo de Supervisores.",
    .titulo = "Supervisores.",
    .subtitulo = "Lista de supervisores del sistema.",
    .icono = "supervisores",
    .tamano = {4815, 4695},
    .hojas = {{.columnas = {{"IDE", 0}, {"Supervisores", 35.5}},
               .eligeParaModificar = "Por favor seleccione primero el supervisor a modificar.",
               .eligeParaEliminar = "Por favor seleccione primero el supervisor a eliminar."}},
};

}  // namespace

frmSupervisor::frmSupervisor() : FormaLista(kLista) {
    Inicia<frmABCsupervisor>(&frmSupervisor::MuestraSupervisores);
}

void frmSupervisor::MuestraSupervisores() {
    Rejilla().setHeader(1, "Supervisores (" + gsSuperv + ')');
    Muestra("SELECT idSupervisor, cSupervisor FROM SUPERVISORES ORDER BY cSupervisor, idSupervisor");
}
