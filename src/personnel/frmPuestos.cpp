#include "personnel/frmPuestos.h"

#include "personnel/frmABCPuestos.h"

namespace {

const Lista kLista{
    .nombre = "frmPuestos",
    .leyenda = "Catálogo de Puestos.",
    .titulo = "Puestos.",
    .subtitulo = "Lista de puestos del sistema.",
    .icono = "puestos",
    .tamano = {4830, 5700},
    .hojas = {{.columnas = {{"IDE", 0}, {"Puesto", 35.5}},
               .eligeParaModificar = "Por favor seleccione primero el puesto a modificar.",
               .eligeParaEliminar = "Por favor seleccione primero el puesto a eliminar."}},
};

}  // namespace

frmPuestos::frmPuestos() : FormaLista(kLista) {
    Inicia<frmABCPuestos>(&frmPuestos::MuestraPuestos);
}

void frmPuestos::MuestraPuestos() {
    Muestra("SELECT idPuesto, cPuesto FROM PUESTOS ORDER BY cPuesto, idPuesto");
}
