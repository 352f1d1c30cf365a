#include "terminal/PanelPie.h"

#include "controls/Controles.h"
#include "core/Carpeta.h"

namespace {

const QString kNoGuardado = "Su registro NO se guardó";

}  // namespace

PanelPie::PanelPie(QWidget* padre)
    : QWidget(padre),
      pnlSaludo(new Rotulo("pnlSaludo", this, Qt::AlignCenter)),
      imgFoto(new Cuadro("imgFoto", this)),
      pnlNombre(new Rotulo("pnlNombre", this)),
      pnlNumero(new Rotulo("pnlNumero", this)),
      pnlOtro(new Rotulo("pnlOtro", this)),
      img(new Cuadro("img", this)),
      pnlReloj(new Rotulo("pnlReloj", this, Qt::AlignCenter)),
      lblAMPM(new Rotulo("lblAMPM", pnlReloj, Qt::AlignRight | Qt::AlignVCenter)) {
    setObjectName("pnlPie");
    platform::setBackgroundColor(this, Qt::white);
    pnlSaludo->setText("Bienvenido");
    pnlSaludo->Pinta(Qt::white, kAzul);
    pnlNombre->Pinta(Qt::darkBlue);
    pnlNumero->Pinta(kRojo);
    pnlReloj->setWordWrap(false);
    pnlReloj->Pinta(Qt::white, kAzulMarino);
    lblAMPM->Pinta(Qt::yellow);
    img->hide();
    // The frame of the finger's picture, hidden with it.
    for (const char* nombre : {"shaHuella", "shaBlanco"}) Nuevo<QWidget>(nombre, this)->hide();
}

void PanelPie::Aplica(const Tema& tema) {
    pnlReloj->Pinta(tema.reloj.texto, tema.reloj.fondo);
    lblAMPM->Pinta(tema.ampm);
}

void PanelPie::Acomoda(Escala escala) {
    escala_ = escala;
    const int hueco = escala(120);
    const int radio = escala(90);
    QRect lugar = rect() - (QMargins() + hueco);
    pnlSaludo->Viste(escala.Letra("Verdana", 19.5, true), 0, radio);
    pnlSaludo->setGeometry(lugar.x(), lugar.y(), lugar.width(), escala(555));
    lugar.setTop(lugar.y() + pnlSaludo->height() + hueco);

    const int anchoDelReloj = std::min(escala(3195), lugar.width() * 4 / 10);
    pnlReloj->Viste(escala.Letra("Courier New", 48, true), escala(120), radio);
    pnlReloj->setGeometry(lugar.right() + 1 - anchoDelReloj, lugar.y(), anchoDelReloj, lugar.height());
    lblAMPM->Viste(escala.Letra("MS Sans Serif", 13.5, true));
    lblAMPM->setGeometry(anchoDelReloj - escala(1035), lugar.height() - escala(390), escala(855),
                         escala(345));
    lugar.setRight(pnlReloj->x() - hueco);

    imgFoto->setGeometry(lugar.x(), lugar.y(), escala(1455), lugar.height());
    lugar.setLeft(lugar.x() + (imgFoto->Vacio() ? 0 : imgFoto->width()) + hueco);

    // The third line is seldom used, so a long name gets the room for two.
    const int alto = lugar.height();
    pnlNombre->Viste(escala.Letra("Verdana", 16.5, true));
    pnlNombre->setGeometry(lugar.x(), lugar.y(), lugar.width(), alto * 42 / 100);
    pnlNumero->Viste(escala.Letra("Verdana", 14.25));
    pnlNumero->setGeometry(lugar.x(), pnlNombre->geometry().bottom() + 1, lugar.width(), alto * 31 / 100);
    pnlOtro->Viste(escala.Letra("Verdana", 14.25));
    pnlOtro->setGeometry(lugar.x(), pnlNumero->geometry().bottom() + 1, lugar.width(), alto * 27 / 100);
}

void PanelPie::Muestra(const Registro& registro) {
    const Checador& checador = registro.checador;
    pnlSaludo->setText(registro.saludo);
    pnlSaludo->Pinta(Qt::white, kAzul);
    imgFoto->setPixmap(LeeImagen(kCarpetaFotos, checador.numero + ".jpg"));
    Escribe(checador.NombreCompleto(), checador.numero + ": " + checador.puesto);
}

void PanelPie::MuestraNoGuardado() {
    pnlSaludo->setText(kNoGuardado);
    pnlSaludo->Pinta(Qt::white, kRojo);
    imgFoto->clear();
    Escribe("No se logró guardar su registro.", "Inténtelo de nuevo.", "Si continúa, avise en las oficinas.");
}

void PanelPie::MuestraDesconocido() {
    Escribe("Usted no se encuentra", "registrado en el Sistema.", "Verifíque en las oficinas.");
}

void PanelPie::Escribe(const QString& nombre, const QString& numero, const QString& otro) {
    pnlNombre->setText(nombre);
    pnlNumero->setText(numero);
    pnlOtro->setText(otro);
    Acomoda(escala_);
}

void PanelPie::Limpia() {
    imgFoto->clear();
    img->clear();
    Escribe({});
    // The next person must not take the failure for theirs, nor the last one a greeting for success.
    if (pnlSaludo->text() == kNoGuardado) {
        pnlSaludo->clear();
        pnlSaludo->Pinta(Qt::white, kAzul);
    }
}

void PanelPie::MuestraHora(QTime hora) {
    conDosPuntos_ = !conDosPuntos_;
    pnlReloj->setText(QString::asprintf("%02d%c%02d", (hora.hour() + 11) % 12 + 1, conDosPuntos_ ? ':' : ' ',
                                        hora.minute()));
    lblAMPM->setText(hora.hour() < 12 ? "AM" : "PM");
}
