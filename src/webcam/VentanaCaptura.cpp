#include "webcam/VentanaCaptura.h"

#include <QPainter>

using namespace std::chrono_literals;

VentanaCaptura::VentanaCaptura(QWidget* padre) : QWidget(padre), camara_(new platform::Camera(this)) {
    resize(160, 120);
    // Converting a frame is costly, so the preview takes about 15 a second however many arrive.
    refresco_.setInterval(66ms);
    refresco_.setSingleShot(true);
    connect(&refresco_, &QTimer::timeout, this, &VentanaCaptura::Refresca);
    connect(camara_, &platform::Camera::changed, &refresco_, [this] {
        if (!refresco_.isActive()) refresco_.start();
    });
}

void VentanaCaptura::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, cuadro_);
}

void VentanaCaptura::Refresca() {
    try {
        cuadro_ = CuadroActual();
        resize(cuadro_.size());
    } catch (const platform::CameraError&) {
        // The preview just goes black; whoever takes a photo is told why.
        cuadro_ = {};
    }
    update();
}
