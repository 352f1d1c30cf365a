/*
 * Builds the banner from three labels in a layout, while paintEvent draws the white ground and the
 * subtitle's band behind them. The two agree on where the band lies only through the constants
 * below.
 */
#include "controls/usrTitulo.h"

#include <QBoxLayout>
#include <QPainter>

#include "controls/Controles.h"
#include "platform/widgets/Look.h"

using namespace platform;

namespace {
// Both in twips: the band starts at 600, which leaves 960 - 600 = 360 for the subtitle.
constexpr int kAlto = 960;
constexpr int kArribaDeLaBanda = 600;
}  // namespace

usrTitulo::usrTitulo(const QString& nombre, const QString& PsTitulo, const QString& PsSubTitulo,
                     const QString& icono)
    : imgImagen(NuevaEtiqueta({}, "imgImagen")),
      lblTitulo(NuevaEtiqueta(PsTitulo, "lblTitulo")),
      lblSubt(NuevaEtiqueta(PsSubTitulo, "lblSubt")) {
    setObjectName(nombre);
    setFixedHeight(twips(kAlto));

    imgImagen->setFixedSize(twips(480, 480));
    Ajustar(true);
    // Comes after setFixedSize because the picture is rendered at the size of its box.
    if (!icono.isEmpty()) Picture(QIcon(":/iconos/" + icono + ".svg").pixmap(imgImagen->size()));
    lblTitulo->setFont(namedFont("Tahoma", 14.25, true));
    setTextColor(lblTitulo, fromColorNumber(0xC00000));
    lblSubt->setFont(namedFont("Verdana", 9, true));
    lblSubt->setContentsMargins(twips(120), 0, twips(120), 0);
    lblSubt->setFixedHeight(twips(kAlto - kArribaDeLaBanda));
    setTextColor(lblSubt, systemColor(SystemColor::HighlightText));

    auto* fila = new QHBoxLayout;
    // The picture's row takes 60 + 480 + 60 = 600 twips, so it ends just where the band begins.
    fila->setContentsMargins(QMargins() + twips(60));
    fila->setSpacing(twips(120));
    fila->addWidget(imgImagen);
    fila->addWidget(lblTitulo, 1);
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins({});
    columna->setSpacing(0);
    columna->addLayout(fila);
    columna->addWidget(lblSubt);
}

void usrTitulo::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::white);
    pintor.setPen(systemColor(SystemColor::InactiveBorder));
    pintor.setBrush(systemColor(SystemColor::Highlight));
    // The band reaches 600 + 375 = 975 twips, past the widget's 960, so its lower border is
    // clipped.
    pintor.drawRect(0, twips(kArribaDeLaBanda), width() - 1, twips(375) - 1);
}
