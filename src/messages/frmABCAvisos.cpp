#include "messages/frmABCAvisos.h"

#include "messages/Redaccion.h"

namespace {

Catalogo Datos() {
    return {
        .nombre = "frmABCAvisos",
        .tamano = {7335, 2430},
        .tabla = "AVISOS",
        .llave = "idAviso",
        .textos = TextosDeAviso("Aviso"),
    };
}

}  // namespace

frmABCAvisos::frmABCAvisos(QWidget* padre) : DialogoDeTexto(Datos(), padre) {
    PresentaRotulo("cAviso", 254, "Texto del aviso.", "Activar el aviso.");
}
