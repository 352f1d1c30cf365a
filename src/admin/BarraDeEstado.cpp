/*
 * Fills the main window's status bar with five labels in its constructor, the first two stretching
 * over the free width, while a timer owned by the bar rewrites the last two each second with the
 * current date and time.
 */
#include "admin/BarraDeEstado.h"

#include <QTimer>

#include "controls/Controles.h"
#include "core/Fechas.h"
#include "core/Reloj.h"
#include "platform/widgets/Look.h"

using namespace platform;

BarraDeEstado::BarraDeEstado(const QString& usuario) {
    setObjectName("pnlBarra");
    setFixedHeight(twips(525));
    setSizeGripEnabled(false);
    setBackgroundColor(this, QColor(0xE4EDF9));
    setTextColor(this, QColor(0x15428B));

    Panel(1, 1);
    Panel(2, 1);
    QLabel* quien = Panel(3);
    quien->setText(usuario);
    quien->setFont(namedFont("Verdana", 9, true));
    const auto marca = [fecha = Panel(4), hora = Panel(5)] {
        const QDateTime ahora = Ahora();
        fecha->setText(FormatoFecha(ahora.date()));
        hora->setText(QLocale::c().toString(ahora.time(), "hh:mm AP"));
    };
    // Run once by hand, because the timer's first tick comes a second later and both labels would
    // stay blank until then.
    marca();
    auto* reloj = new QTimer(this);
    connect(reloj, &QTimer::timeout, this, marca);
    reloj->start(std::chrono::seconds(1));
}

QLabel* BarraDeEstado::Panel(int numero, int estirado) {
    QLabel* panel = NuevaEtiqueta({}, QString("Panel%1").arg(numero));
    panel->setFont(namedFont("Verdana", 9));
    panel->setContentsMargins(twips(180), 0, twips(180), 0);
    addPermanentWidget(panel, estirado);
    return panel;
}
