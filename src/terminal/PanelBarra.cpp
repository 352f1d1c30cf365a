#include "terminal/PanelBarra.h"

#include "controls/Controles.h"
#include "core/Carpeta.h"
#include "core/Globales.h"
#include "terminal/TintaLegible.h"

using platform::setBackgroundColor;

PanelBarra::PanelBarra(QWidget* padre)
    : QWidget(padre),
      pnlMensajesTitulo(new Rotulo("pnlMensajesTitulo", this, Qt::AlignCenter)),
      pnlMensajes(Nuevo<QWidget>("pnlMensajes", this)),
      mensajes_(new Tablero("lblMensaje", giLineasMensaje + 1, Mensajes(), giIdxMensaje, pnlMensajes)),
      pnlAnunciosTitulo(new Rotulo("pnlAnunciosTitulo", this, Qt::AlignCenter)),
      pnlAnuncios(Nuevo<QWidget>("pnlAnuncios", this)),
      lblTitAnun(new Rotulo("lblTitAnun", pnlAnuncios, Qt::AlignCenter)),
      imgAnuncio(new Cuadro("imgAnuncio", pnlAnuncios)),
      lblAnuncio(new Rotulo("lblAnuncio", pnlAnuncios, Qt::AlignCenter)),
      lblPieAnun(new Rotulo("lblPieAnun", pnlAnuncios, Qt::AlignCenter)) {
    setObjectName("pnlBarra");
    setBackgroundColor(this, kAzulClaro);
    setBackgroundColor(pnlMensajes, Qt::white);
    pnlMensajesTitulo->setText("Mensajes");
    pnlAnunciosTitulo->setText("Anuncios");
    for (Rotulo* titulo : {pnlMensajesTitulo, pnlAnunciosTitulo}) titulo->Pinta(Qt::white, kAzulMarino);
}

void PanelBarra::Aplica(const Tema& tema) {
    setBackgroundColor(this, tema.barra);
    pnlMensajesTitulo->Pinta(tema.mensajes.texto, tema.mensajes.fondo);
    pnlAnunciosTitulo->Pinta(tema.anuncios.texto, tema.anuncios.fondo);
}

void PanelBarra::Acomoda(const QRect& libre, Escala escala) {
    escala_ = escala;
    const int altoDeTitulo = escala(435);
    const auto coloca = [&](Rotulo* titulo, QWidget* panel, int arriba, int abajo) {
        titulo->Viste(escala.Letra("Verdana", 10.5, true));
        titulo->setGeometry(libre.x(), arriba, libre.width(), altoDeTitulo);
        panel->setGeometry(libre.x(), arriba + altoDeTitulo, libre.width(), abajo - arriba - altoDeTitulo);
    };
    const int corte = libre.y() + libre.height() * 58 / 100;
    coloca(pnlMensajesTitulo, pnlMensajes, libre.y(), corte - escala(120));
    coloca(pnlAnunciosTitulo, pnlAnuncios, corte, libre.y() + libre.height());

    mensajes_->Acomoda(pnlMensajes->rect() - (QMargins() + escala(60)),
                       {.letra = escala.Letra("MS Sans Serif", 9.75, true),
                        .margen = escala(90),
                        .radio = escala(60),
                        .separacion = escala(30),
                        .altoHolgado = escala(195)});
    AcomodaAnuncio();
}

void PanelBarra::AvanzaAnuncios() {
    giIdxAnuncio = SiguienteFila(giIdxAnuncio, static_cast<int>(anuncios_.size()));
    const Anuncio& anuncio = anuncios_[giIdxAnuncio];
    lblTitAnun->setText(anuncio.titulo);
    lblAnuncio->setText(anuncio.texto);
    lblPieAnun->setText(anuncio.pie);
    imgAnuncio->setPixmap(LeeImagen(kCarpetaImagenes, anuncio.imagen));
    setBackgroundColor(pnlAnuncios, anuncio.fondo);
    lblTitAnun->Pinta(TintaLegible(anuncio.colorDelTitulo, anuncio.fondo));
    lblAnuncio->Pinta(TintaLegible(anuncio.colorDelTexto, anuncio.fondo));
    lblPieAnun->Pinta(TintaLegible(anuncio.colorDelPie, anuncio.fondo));
    AcomodaAnuncio();
}

void PanelBarra::AcomodaAnuncio() {
    const QRect lugar = pnlAnuncios->rect() - (QMargins() + escala_(60));
    const auto mide = [&](Rotulo* rotulo, double puntos, bool negrita) {
        QFont letra = escala_.Letra("MS Sans Serif", puntos, negrita);
        letra.setPixelSize(std::max(letra.pixelSize(), Rotulo::kLetraMinima));
        rotulo->Viste(letra, escala_(45));
        return rotulo->AltoPara(lugar.width(), letra.pixelSize());
    };
    // The three texts shrink together, and the picture gets what they leave.
    int titulo = 0;
    int texto = 0;
    int pie = 0;
    const auto reparte = [&](int paraTextos) {
        for (double puntos = 9.75; puntos >= 6; puntos -= 0.75) {
            titulo = mide(lblTitAnun, puntos + 0.75, true);
            texto = mide(lblAnuncio, puntos, false);
            pie = mide(lblPieAnun, puntos - 0.75, true);
            if (titulo + texto + pie <= paraTextos) break;
        }
    };
    int imagen = 0;
    if (!imgAnuncio->Vacio()) {
        reparte(lugar.height() * 6 / 10);
        imagen = std::max(0, lugar.height() - titulo - texto - pie);
    }
    // A picture a few pixels high shows nothing, and the texts can use its room.
    if (imagen < lugar.height() / 4) {
        reparte(lugar.height());
        imagen = 0;
    }

    int arriba = lugar.y();
    const auto apila = [&](QWidget* parte, int alto) {
        parte->setGeometry(lugar.x(), arriba, lugar.width(), alto);
        arriba += alto;
    };
    apila(lblTitAnun, titulo);
    apila(imgAnuncio, imagen);
    apila(lblAnuncio, lugar.height() - titulo - imagen - pie);
    apila(lblPieAnun, pie);
}
