#include "messages/frmAvisos.h"

#include "messages/Redaccion.h"
#include "messages/frmABCAvisos.h"

frmAvisos::frmAvisos()
    : FormaLista({
          .nombre = "frmAvisos",
          .leyenda = "Avisos generales a todo el personal.",
          .titulo = "Avisos generales.",
          .subtitulo = "Lista de avisos generales para todo el personal.",
          .icono = "avisos",
          .tamano = {6990, 4860},
          .hojas = {HojaSobre("el aviso", ColumnasDeTexto())},
      }) {
    Inicia<frmABCAvisos>(&frmAvisos::MuestraAvisos);
}

void frmAvisos::MuestraAvisos() {
    Muestra("SELECT idAviso, cAviso, dInicio, dFin, iActivo FROM AVISOS ORDER BY cAviso, idAviso");
}
