#include "controls/Catalogo.h"

Catalogo::Textos TextosDe(const QString& sustantivo, const QString& enLaLeyenda) {
    return {.alta = "Alta de un nuevo " + enLaLeyenda + ".",
            .modificacion = "Modificación del " + enLaLeyenda + ".",
            .eliminacion = "Eliminación del " + enLaLeyenda + ".",
            .noEncontrado = "No se encontró el " + sustantivo + " a modificar.",
            .agregado = "El " + sustantivo + " se ha agregado.",
            .noAgregado = "No se logró agregar el " + sustantivo + " al sistema.",
            .modificado = "El " + sustantivo + " se ha modificado.",
            .noModificado = "No se logró modificar el " + sustantivo + ".",
            .pregunta = "¿En verdad desea eliminar el " + sustantivo + ".?",
            .eliminado = "El " + sustantivo + " se ha eliminado.",
            .noEliminado = "No se logró eliminar el " + sustantivo + ".",
            .conservado = "El " + sustantivo + " sigue registrado en el sistema."};
}
