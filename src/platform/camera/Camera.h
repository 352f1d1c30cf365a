#pragma once

#include <QImage>
#include <QObject>
#include <memory>
#include <stdexcept>

class QCamera;
class QMediaCaptureSession;
class QVideoSink;

namespace platform {

// what() is a sentence for the user.
class CameraError : public std::runtime_error {
public:
    explicit CameraError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The default camera, held for as long as the object lives. The first use loads the multimedia backend,
// which is slow and large: make a Camera only when a picture is wanted.
class Camera : public QObject {
    Q_OBJECT

public:
    // Throws CameraError when no camera is connected. Opens nothing.
    static void requireDevice();

    // A camera that is missing or does not open is no error here: it has failed, and gives no frames.
    explicit Camera(QObject* parent = nullptr);
    ~Camera() override;

    bool hasFrame() const;
    bool hasFailed() const { return !failure_.isEmpty(); }
    // The latest frame. Throws CameraError, with the reason, when there is none.
    QImage currentFrame() const;

signals:
    // A frame has arrived or the camera has failed.
    void changed();

private:
    void fail(const QString& reason);

    QVideoSink* sink_;
    std::unique_ptr<QCamera> device_;
    std::unique_ptr<QMediaCaptureSession> session_;
    QString failure_;
};

}  // namespace platform
