/*
 * Shows a floating panel with the meaning of the codes while the mouse moves over the label. The
 * constructor fills the panel once and hides it; each mouse move places it, shows it and restarts
 * the timer that hides it.
 */
#include "reports/Abreviaturas.h"

#include <QFormLayout>

#include "controls/Controles.h"
#include "platform/widgets/Look.h"

using namespace std::chrono_literals;

namespace {

constexpr std::pair<const char*, const char*> kCodigos[]{{"LAB:", "Horas laboradas."},
                                                         {"RE:", "Excede minutos de retardo en la entrada."},
                                                         {"FE:", "Excede minutos de falta en la entrada."},
                                                         {"RC:", "Excede minutos de retardo en la comida."},
                                                         {"FC:", "Excede minutos de falta en la comida."}};

}  // namespace

Abreviaturas::Abreviaturas(QWidget* forma)
    : QLabel("Ver abreviaturas:"),
      pnlAbre(Nuevo<QFrame>("pnlAbre", forma)),
      tmrAbre(Nuevo<QTimer>("tmrAbre", pnlAbre)) {
    setObjectName("lblAbre");
    // Without tracking, move events would arrive only while a mouse button is held down.
    setMouseTracking(true);
    setMargin(platform::twips(120));
    EnNegritas(this);

    pnlAbre->hide();
    pnlAbre->setFrameStyle(QFrame::Box);
    platform::setBackgroundColor(pnlAbre, QColor(0xFFFFE1));
    auto* lineas = new QFormLayout(pnlAbre);
    for (const auto& [codigo, significado] : kCodigos) {
        lineas->addRow(EnNegritas(NuevaEtiqueta(codigo)), NuevaEtiqueta(significado));
    }

    tmrAbre->setSingleShot(true);
    tmrAbre->setInterval(4s);
    connect(tmrAbre, &QTimer::timeout, pnlAbre, &QWidget::hide);
}

void Abreviaturas::mouseMoveEvent(QMouseEvent*) {
    const QWidget* forma = pnlAbre->parentWidget();
    // mapTo requires `forma` to be an ancestor of this label, so the label must be placed inside
    // it before the mouse can reach it.
    const QPoint debajo = mapTo(forma, rect().bottomLeft());
    pnlAbre->adjustSize();
    // Keeps the right edge inside the form: with a form 600 wide, a panel 300 wide and the label
    // at 400, the panel goes to 300. The width is only right after adjustSize.
    pnlAbre->move(std::min(debajo.x(), forma->width() - pnlAbre->width()), debajo.y());
    pnlAbre->raise();
    pnlAbre->show();
    // Starting a running timer begins its 4 seconds again, so they count from the last move.
    tmrAbre->start();
}
