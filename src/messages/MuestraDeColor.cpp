#include "messages/MuestraDeColor.h"

#include <QColorDialog>

#include "platform/widgets/Look.h"

using namespace platform;

MuestraDeColor::MuestraDeColor(const QString& nombre) : EtiquetaPulsable(nombre) {
    setFixedSize(twips(375, 255));
    setFrameShape(Box);
    Color(colorNumber(SystemColor::ButtonFace));
    connect(this, &EtiquetaPulsable::Click, this, &MuestraDeColor::Elige);
}

void MuestraDeColor::Color(int numero) {
    color_ = numero;
    setBackgroundColor(this, fromColorNumber(numero));
}

void MuestraDeColor::Elige() {
    QColorDialog dlgColor(fromColorNumber(color_), window());
    dlgColor.setObjectName("dlgColor");
    dlgColor.setWindowTitle("Seleccione el color");
    if (dlgColor.exec() == QDialog::Accepted) Color(toColorNumber(dlgColor.selectedColor()));
}
