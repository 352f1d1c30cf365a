#include "messages/frmNoticias.h"

#include "messages/Redaccion.h"
#include "messages/frmABCNoticias.h"

frmNoticias::frmNoticias()
    : FormaLista({
          .nombre = "frmNoticias",
          .leyenda = "Noticias.",
          .titulo = "Noticias.",
          .subtitulo = "Lista de noticias del sistema.",
          .icono = "noticias",
          .tamano = {6975, 5835},
          .hojas = {HojaSobre("la noticia", ColumnasDeTexto("Título", "Activa"))},
      }) {
    Inicia<frmABCNoticias>(&frmNoticias::MuestraNoticias);
}

void frmNoticias::MuestraNoticias() {
    Muestra("SELECT idNoticia, cTitulo, dInicio, dFin, iActivo FROM NOTICIAS ORDER BY cTitulo, idNoticia");
}
