#include "messages/frmABCMensajes.h"

namespace {

Catalogo Datos() {
    return {
        .nombre = "frmABCMensajes",
        .tamano = {7350, 2520},
        .tabla = "MENSAJES",
        .llave = "idMensaje",
        .textos = TextosDe("mensaje", "Mensaje"),
    };
}

}  // namespace

frmABCMensajes::frmABCMensajes(QWidget* padre) : DialogoDeTexto(Datos(), padre) {
    PresentaRotulo("cMensaje", 80, "Texto del mensaje:", "Activar el mensaje.");
}
