/*
 * Paints its whole area in a colour kept as a number, repainting when that changes.
 */
#include "controls/usrFrame.h"

#include <QPainter>

using namespace platform;

usrFrame::usrFrame(const QString& nombre) {
    setObjectName(nombre);
}

void usrFrame::BackColor(int PoColor) {
    color_ = PoColor;
    update();
}

void usrFrame::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setPen(systemColor(SystemColor::InactiveCaption));
    pintor.setBrush(fromColorNumber(color_));
    // The pen draws on the far edges, so they are pulled in one pixel.
    pintor.drawRect(rect().adjusted(0, 0, -1, -1));
}
