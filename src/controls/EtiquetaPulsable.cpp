#include "controls/EtiquetaPulsable.h"

#include <QMouseEvent>

EtiquetaPulsable::EtiquetaPulsable(const QString& nombre, QWidget* padre) : QLabel(padre) {
    setObjectName(nombre);
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
}

void EtiquetaPulsable::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint())) emit Click();
}
