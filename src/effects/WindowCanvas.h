#pragma once

#include <QImage>
#include <chrono>

#include "effects/Canvas.h"

namespace effects {

class Overlay;

// The delay counts in fifths of a millisecond held in 16 bits, so one above 6553 wraps around.
std::chrono::microseconds pauseLength(std::int16_t delay);

// Paints `picture` at `origin` of a window. Each pause first shows what has been copied so far.
class WindowCanvas : public Canvas {
public:
    WindowCanvas(Overlay& overlay, QPoint origin, QImage picture, std::chrono::microseconds pause);

    void copy(const QRect& source, QPoint destination) override;
    void copyMirrored(const QRect& source, Qt::Orientation axis) override;
    void pause() override;

private:
    QRect insidePicture(const QRect& source) const;
    QPoint inWindow(QPoint position) const;

    Overlay& overlay_;
    QPoint origin_;
    QImage picture_;
    std::chrono::microseconds pause_;
};

}  // namespace effects
