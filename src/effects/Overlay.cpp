#include "effects/Overlay.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace effects {

Overlay* Overlay::onWindow(QWidget& window) {
    auto* overlay = window.findChild<Overlay*>({}, Qt::FindDirectChildrenOnly);
    if (!overlay) {
        overlay = new Overlay(&window);
        overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
        overlay->lower();
        overlay->show();
    }
    overlay->growTo(window.size());
    return overlay;
}

Overlay* Overlay::onScreen(const QRect& area) {
    static QPointer<Overlay> current;
    delete current;

    current = new Overlay(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    current->setAttribute(Qt::WA_DeleteOnClose);
    current->move(area.topLeft());
    current->growTo(area.size());
    // Real transparency needs a compositor; a picture of what lies behind looks the same without one.
    const QPixmap behind = current->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    QPainter(&current->sheet_).drawPixmap(current->rect(), behind);
    current->show();
    current->waitUntilExposed();
    return current;
}

void Overlay::draw(QPoint at, const QImage& image, const QRect& source) {
    const QRect target(at, source.size());
    QPainter painter(&sheet_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(target, image, source);
    changed_ |= target;
}

void Overlay::present() {
    repaint(std::exchange(changed_, {}));
}

void Overlay::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, sheet_);
}

void Overlay::mousePressEvent(QMouseEvent*) {
    close();
}

void Overlay::growTo(QSize size) {
    QImage grown(size.expandedTo(sheet_.size()), QImage::Format_ARGB32_Premultiplied);
    if (grown.isNull()) return;
    grown.fill(Qt::transparent);
    QPainter(&grown).drawImage(0, 0, sheet_);
    sheet_ = grown;
    resize(sheet_.size());
}

// A new window shows nothing until the window system has answered, and that answer is an event.
void Overlay::waitUntilExposed() {
    const QPointer<QWindow> window = windowHandle();
    const QDeadlineTimer deadline(1000);
    while (window && !window->isExposed() && !deadline.hasExpired()) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
}

}  // namespace effects
