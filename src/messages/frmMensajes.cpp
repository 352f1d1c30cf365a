#include "messages/frmMensajes.h"

#include "messages/Redaccion.h"
#include "messages/frmABCMensajes.h"

frmMensajes::frmMensajes()
    : FormaLista({
          .nombre = "frmMensajes",
          .leyenda = "Mensajes.",
          .titulo = "Mensajes.",
          .subtitulo = "Lista de mensajes en el sistema.",
          .icono = "mensajes",
          .tamano = {6975, 5895},
          .hojas = {HojaSobre("el mensaje", ColumnasDeTexto())},
      }) {
    Inicia<frmABCMensajes>(&frmMensajes::MuestraMensajes);
}

void frmMensajes::MuestraMensajes() {
    Muestra("SELECT idMensaje, cMensaje, dInicio, dFin, iActivo FROM MENSAJES ORDER BY cMensaje, idMensaje");
}
