/*
 * Describes the PUESTOS table to DialogoABC and gives it a form with one text box. The constructor
 * passes the record from Datos() to the base class first, then hands Presenta() the form, whose
 * box Liga() pairs with the column cPuesto.
 */
#include "personnel/frmABCPuestos.h"

namespace {

// A free function, so it can run in the initializer list before any part of the dialog exists.
Catalogo Datos() {
    return {
        .nombre = "frmABCPuestos",
        .tamano = {3495, 1485},
        .tabla = "PUESTOS",
        .llave = "idPuesto",
        .textos = {.alta = "Alta de un nuevo Puesto.",
                   .modificacion = "Modificación del Puesto.",
                   .eliminacion = "Eliminación del Puesto.",
                   .noEncontrado = "No se encontró el puesto a modificar.",
                   .agregado = "El puesto se ha agregado.",
                   .noAgregado = "No se logró agregar el puesto al sistema.",
                   .modificado = "El puesto se ha modificado.",
                   .noModificado = "No se logró modificar al puesto.",
                   .pregunta = "¿En verdad desea eliminar el puesto.?",
                   .eliminado = "El puesto se ha eliminado.",
                   .noEliminado = "No se logró eliminar el puesto.",
                   .conservado = "El puesto sigue registrado en el sistema."},
    };
}

}  // namespace

frmABCPuestos::frmABCPuestos(QWidget* padre) : DialogoABC(Datos(), padre) {
    Presenta(Formulario({{"Puesto:", Liga("cPuesto", NuevaCaja("txtPuesto", 35))}}));
}
