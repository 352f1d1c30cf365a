#include "terminal/MuestraImagenHuella.h"

#include <QLabel>
#include <QPainter>

void MuestraImagenHuella(const platform::RawImage& imagen, QLabel* img, bool conMinucias) {
    const QImage grises(reinterpret_cast<const uchar*>(imagen.pixels.constData()), imagen.width,
                        imagen.height, imagen.width, QImage::Format_Grayscale8);
    QImage dibujo = grises.convertToFormat(QImage::Format_RGB32);
    if (conMinucias && !dibujo.isNull()) {
        QPainter pintor(&dibujo);
        pintor.setPen(QPen(Qt::red, 2));
        for (const QPoint& minucia : imagen.minutiae) pintor.drawEllipse(minucia, 5, 5);
    }
    img->setPixmap(QPixmap::fromImage(dibujo));
}
