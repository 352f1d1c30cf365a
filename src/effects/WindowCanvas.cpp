#include "effects/WindowCanvas.h"

#include <thread>

#include "effects/Overlay.h"

namespace effects {

std::chrono::microseconds pauseLength(std::int16_t delay) {
    return std::max(wrap16(delay * 5), 0) * std::chrono::microseconds(200);
}

WindowCanvas::WindowCanvas(Overlay& overlay, QPoint origin, QImage picture, std::chrono::microseconds pause)
    : overlay_(overlay), origin_(origin), picture_(std::move(picture)), pause_(pause) {}

void WindowCanvas::copy(const QRect& source, QPoint destination) {
    const QRect part = insidePicture(source);
    if (part.isEmpty()) return;
    overlay_.draw(inWindow(destination + part.topLeft() - source.topLeft()), picture_, part);
}

void WindowCanvas::copyMirrored(const QRect& source, Qt::Orientation axis) {
    const QRect part = insidePicture(source);
    if (part.isEmpty()) return;
    const QImage mirrored = picture_.copy(part).mirrored(axis == Qt::Horizontal, axis == Qt::Vertical);
    overlay_.draw(inWindow(part.topLeft()), mirrored, mirrored.rect());
}

void WindowCanvas::pause() {
    overlay_.present();
    std::this_thread::sleep_for(pause_);
}

QRect WindowCanvas::insidePicture(const QRect& source) const {
    // QRect would read a negative size as a rectangle that extends the other way.
    return source.isEmpty() ? QRect() : source & picture_.rect();
}

QPoint WindowCanvas::inWindow(QPoint position) const {
    return {wrap16(origin_.x() + position.x()), wrap16(origin_.y() + position.y())};
}

}  // namespace effects
