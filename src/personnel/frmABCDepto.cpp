/*
 * Describes the department catalogue to DialogoABC and gives it a single field to edit. Datos
 * supplies the table, its key and the messages; the constructor passes them to the base, then
 * hands Presenta a form whose one box is linked to cDepto.
 */
#include "personnel/frmABCDepto.h"

#include "core/Globales.h"

namespace {

// A function, unlike a constant, reads gsDepto each time a dialog is built and not once when the
// program starts.
Catalogo Datos() {
    return {
        .nombre = "frmABCDepto",
        .tamano = {5550, 1470},
        .tabla = "DEPTOS",
        .llave = "idDepto",
        .textos = {.alta = "Alta de un nuevo " + gsDepto + '.',
                   .modificacion = "Modificación del " + gsDepto + '.',
                   .eliminacion = "Eliminación del " + gsDepto + '.',
                   .noEncontrado = "No se encontró el " + gsDepto + " a modificar.",
                   .agregado = "El departamento se ha agregado.",
                   .noAgregado = "No se logró agregar el departamento al sistema.",
                   .modificado = "El departamento se ha modificado.",
                   .noModificado = "No se logró modificar al departamento.",
                   .pregunta = "¿En verdad desea eliminar el departamento.?",
                   .eliminado = "El departamento se ha eliminado.",
                   .noEliminado = "No se logró eliminar el departamento.",
                   .conservado = "El departamento sigue registrado en el sistema."},
    };
}

}  // namespace

// The box is linked by column, cDepto; txtPuesto is only its object name.
frmABCDepto::frmABCDepto(QWidget* padre) : DialogoABC(Datos(), padre) {
    Presenta(Formulario({{gsDepto + ':', Liga("cDepto", NuevaCaja("txtPuesto", 35))}}));
}
