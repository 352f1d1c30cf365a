#include "messages/frmAnuncios.h"

#include "messages/Redaccion.h"
#include "messages/frmABCAnuncios.h"

frmAnuncios::frmAnuncios()
    : FormaLista({
          .nombre = "frmAnuncios",
          .leyenda = "Anuncios.",
          .titulo = "Anuncios.",
          .subtitulo = "Lista de anuncios al personal.",
          .icono = "anuncios",
          .tamano = {6975, 4860},
          .hojas = {HojaSobre("el anuncio", ColumnasDeTexto())},
      }) {
    Inicia<frmABCAnuncios>(&frmAnuncios::MuestraAnuncios);
}

void frmAnuncios::MuestraAnuncios() {
    Muestra("SELECT idAnuncio, cAnuncio, dInicio, dFin, iActivo FROM ANUNCIOS ORDER BY cAnuncio, idAnuncio");
}
