#pragma once

#include <QImage>
#include <QObject>

namespace platform {

// A video file played over and over, frame by frame.
class Film : public QObject {
    Q_OBJECT

public:
    // Starts playing at once.
    Film(const QString& path, QObject* parent);

signals:
    void frame(const QImage& image);
    // The file could not be played; no more frames follow.
    void failed();
};

}  // namespace platform
