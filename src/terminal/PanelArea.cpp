#include "terminal/PanelArea.h"

#include "core/Carpeta.h"
#include "core/Globales.h"
#include "terminal/TintaLegible.h"

PanelArea::PanelArea(QWidget* padre)
    : QWidget(padre),
      pnlTitulo(new Rotulo("pnlTitulo", this)),
      imgContenido(new Cuadro("imgContenido", this)),
      pnlContenido(new Rotulo("pnlContenido", this)),
      avisos_(new Tablero("lblAviso", giLineasAviso + 1, Avisos(), giIdxAviso, this)) {
    setObjectName("pnlArea");
    platform::setBackgroundColor(this, kPapel);
    pnlTitulo->Pinta(kAzulMarino, kAzulClaro);
    pnlContenido->Pinta(kAzulMarino, Qt::white);
    Muestra(Noticias());
}

void PanelArea::Muestra(const Noticia& noticia) {
    pnlTitulo->setText(noticia.titulo);
    pnlContenido->setText(noticia.texto);
    imgContenido->setPixmap(LeeImagen(kCarpetaImagenes, noticia.imagen));
    if (!noticia.colores) return;
    const Noticia::Colores& colores = *noticia.colores;
    pnlTitulo->Pinta(TintaLegible(colores.titulo, colores.fondoDelTitulo), colores.fondoDelTitulo);
    pnlContenido->Pinta(TintaLegible(colores.texto, Qt::white), Qt::white);
}

void PanelArea::Acomoda(const QRect& libre, Escala escala) {
    const int hueco = escala(75);
    const int margen = escala(165);
    const int radio = escala(90);
    pnlTitulo->Viste(escala.Letra("Verdana", 15, true), margen, radio);
    pnlTitulo->setGeometry(libre.x(), libre.y(), libre.width(), escala(540));

    // The news item takes what its text needs, but leaves most of the room to the notices.
    const int sangria = imgContenido->Vacio() ? 0 : escala(1800) + hueco;
    const int ancho = libre.width() - sangria;
    pnlContenido->Viste(escala.Letra("Verdana", 13.5), margen, radio);
    const int alto = std::max(
        escala(1035), std::min(pnlContenido->AltoPara(ancho, pnlContenido->font().pixelSize()) + hueco,
                               libre.height() * 3 / 10));
    const int arriba = pnlTitulo->geometry().bottom() + 1 + hueco;
    imgContenido->setGeometry(libre.x(), arriba, std::max(0, sangria - hueco), alto);
    pnlContenido->setGeometry(libre.x() + sangria, arriba, ancho, alto);

    QRect resto = libre;
    resto.setTop(arriba + alto + 2 * hueco);
    avisos_->Acomoda(resto, {.letra = escala.Letra("Verdana", 16.5, true),
                             .margen = margen,
                             .radio = radio,
                             .separacion = escala(60),
                             .altoHolgado = resto.height() / (giLineasAviso + 1)});
}
