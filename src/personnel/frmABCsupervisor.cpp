/*
 * Describes the SUPERVISORES table to DialogoABC and gives it a form with one text box, paired
 * with the column cSupervisor. The table, key and messages go to the base constructor, and the
 * form follows through Presenta().
 */
#include "personnel/frmABCsupervisor.h"

#include "core/Globales.h"

namespace {

Catalogo Datos() {
    return {
        .nombre = "frmABCsupervisor",
        .tamano = {5370, 1485},
        .tabla = "SUPERVISORES",
        .llave = "idSupervisor",
        .textos = {.alta = "Alta de un nuevo Supervisor.",
                   .modificacion = "Modificación del Supervisor.",
                   .eliminacion = "Eliminación del Supervisor.",
                   .noEncontrado = "No se encontró el supervisor a modificar.",
                   .agregado = "El supervisor se ha agregado.",
                   .noAgregado = "No se logró agregar el supervisor al sistema.",
                   .modificado = "El supervisor se ha modificado.",
                   .noModificado = "No se logró modificar al supervisor.",
                   .pregunta = "¿En verdad desea eliminar al supervisor.?",
                   .eliminado = "El supervisor se ha eliminado.",
                   .noEliminado = "No se logró eliminar el supervisor.",
                   .conservado = "El supervisor sigue registrado en el sistema."},
    };
}

}  // namespace

frmABCsupervisor::frmABCsupervisor(QWidget* padre) : DialogoABC(Datos(), padre) {
    // The label comes from the global gsSuperv and is built once here, so a later change to it
    // shows in the next dialog created.
    Presenta(Formulario({{gsSuperv + ':', Liga("cSupervisor", NuevaCaja("txtSupervisor", 35))}}));
}
