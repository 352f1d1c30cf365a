#pragma once

#include <QTimer>
#include <QWidget>

#include "platform/camera/Camera.h"

// The live picture, at the camera's own size. It holds the camera until it is destroyed.
class VentanaCaptura : public QWidget {
public:
    explicit VentanaCaptura(QWidget* padre);

    // Throws CameraError when there is none.
    QImage CuadroActual() const { return camara_->currentFrame(); }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void Refresca();

    platform::Camera* camara_;
    QTimer refresco_;
    QImage cuadro_;
};
