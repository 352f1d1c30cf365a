#pragma once

#include <QImage>
#include <QWidget>

namespace effects {

// A widget can be painted only by itself, so the effects paint on a clear sheet laid over it. The sheet lies
// under the window's own controls, lets the mouse through, and keeps what was painted.
class Overlay : public QWidget {
    Q_OBJECT

public:
    // The window's one overlay, which it owns, made to cover it.
    static Overlay* onWindow(QWidget& window);
    // A borderless window over that area of the screen. It replaces the last one, and a click dismisses it.
    static Overlay* onScreen(const QRect& area);

    void draw(QPoint at, const QImage& image, const QRect& source);
    // Shows what was drawn at once, without waiting for the event loop.
    void present();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    using QWidget::QWidget;

    void growTo(QSize size);
    void waitUntilExposed();

    QImage sheet_;
    QRect changed_;
};

}  // namespace effects
