/*
 * Arranges the controls in one row made of a nested left-hand layout, a stretch and whatever is
 * appended after it. Either side can thus grow at any time, in any order of calls.
 */
#include "controls/usrFondoBoton.h"

#include <QPainter>

#include "controls/Controles.h"
#include "platform/widgets/Look.h"

using namespace platform;

usrFondoBoton::usrFondoBoton(const QString& nombre) {
    setObjectName(nombre);
    setFixedHeight(twips(700));
    fila_->setContentsMargins(twips(60), twips(120), twips(60), twips(145));
    fila_->setSpacing(twips(105));
    fila_->addLayout(izquierda_);
    // Must be added before any right-hand button: ALaDerecha appends to this same row, and the
    // stretch pushes what follows it to the right edge.
    fila_->addStretch();
}

QPushButton* usrFondoBoton::ALaIzquierda(const QString& nombre, const QString& texto, int ancho) {
    QPushButton* boton = NuevoBoton(nombre, texto, ancho);
    ALaIzquierda(boton);
    return boton;
}

QPushButton* usrFondoBoton::ALaDerecha(const QString& nombre, const QString& texto, int ancho) {
    QPushButton* boton = NuevoBoton(nombre, texto, ancho);
    fila_->addWidget(boton);
    return boton;
}

void usrFondoBoton::ALaIzquierda(QWidget* control) {
    izquierda_->addWidget(control);
}

void usrFondoBoton::Separacion(int ancho) {
    izquierda_->addSpacing(twips(ancho));
}

void usrFondoBoton::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::white);
    // Painted after the white, which would otherwise cover it; its height is 3 pixels, not twips.
    pintor.fillRect(0, 0, width(), 3, systemColor(SystemColor::ActiveCaption));
}
