#include "platform/camera/Camera.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace platform {
namespace {

constexpr char kNoDevice[] = "No hay ninguna cámara conectada.";

}  // namespace

void Camera::requireDevice() {
    if (QMediaDevices::defaultVideoInput().isNull()) throw CameraError(kNoDevice);
}

Camera::Camera(QObject* parent) : QObject(parent), sink_(new QVideoSink(this)) {
    connect(sink_, &QVideoSink::videoFrameChanged, this, &Camera::changed);

    const QCameraDevice input = QMediaDevices::defaultVideoInput();
    if (input.isNull()) {
        fail(kNoDevice);
        return;
    }
    device_ = std::make_unique<QCamera>(input);
    connect(device_.get(), &QCamera::errorOccurred, this, [this](QCamera::Error, const QString& detail) {
        fail(QString("La cámara falló (%1).").arg(detail));
    });
    session_ = std::make_unique<QMediaCaptureSession>();
    // The sink first: adding it to a pipeline that already runs can leave it stuck on the first frame.
    session_->setVideoSink(sink_);
    session_->setCamera(device_.get());
    device_->start();
}

Camera::~Camera() {
    sink_->disconnect(this);
    if (!session_) return;
    // The camera leaves the session first, while the sink still takes its frames; the session lets the sink
    // go after it. Taking the sink away first pauses the pipeline and renegotiates it: a frame caught in the
    // paused stand-in sink then holds the camera's thread for ever, and stopping the camera waits for it.
    device_->stop();
    session_->setCamera(nullptr);
}

bool Camera::hasFrame() const {
    return sink_->videoFrame().isValid();
}

QImage Camera::currentFrame() const {
    QImage image = sink_->videoFrame().toImage();
    if (image.isNull()) throw CameraError(hasFailed() ? failure_ : "La cámara no entregó ninguna imagen.");
    return image;
}

void Camera::fail(const QString& reason) {
    failure_ = reason;
    // The last frame of a camera that has stopped must not pass for the present.
    sink_->setVideoFrame({});
    emit changed();
}

}  // namespace platform
