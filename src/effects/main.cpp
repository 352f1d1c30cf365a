#include <QApplication>
#include <QMessageBox>

#include "effects/Effects.h"
#include "effects/HandleTable.h"
#include "effects/Overlay.h"
#include "effects/Pavendry.h"
#include "effects/WindowCanvas.h"

using namespace effects;

namespace {

constexpr std::int16_t kAccepted = 0;
constexpr std::int16_t kRefused = 1;
constexpr Handle kScreen = 0;

HandleTable& handles() {
    static HandleTable table;
    return table;
}

void paint(Handle hWnd, QPoint at, const QImage& picture, const Transition& transition, std::int16_t delay) {
    Overlay* overlay = nullptr;
    if (hWnd == kScreen) {
        overlay = Overlay::onScreen(QRect(at, picture.size()));
        at = {};
    } else if (QWidget* window = handles().window(hWnd)) {
        overlay = Overlay::onWindow(*window);
    }
    if (!overlay) return;

    WindowCanvas canvas(*overlay, at, picture, pauseLength(delay));
    play(transition, picture.size(), canvas);
    overlay->present();
}

}  // namespace

std::int16_t Pavendry(Handle hWnd, std::int16_t x, std::int16_t y, Handle hBitmap, std::int16_t effect,
                      std::int16_t grain1, std::int16_t grain2, std::int16_t delay) {
    const Transition transition{effect, grain1, grain2};
    if (hBitmap == 0 || lacksGrain(transition)) return kRefused;

    const QImage picture = handles().bitmap(hBitmap);
    const bool hasWidgets = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!isKnownEffect(effect) || picture.isNull() || !hasWidgets) return kAccepted;

    if (hasTooManyCells(transition, picture.size())) {
        QMessageBox(QMessageBox::NoIcon, "Pavendry", "Grain1 too small. Please increase it.", QMessageBox::Ok)
            .exec();
    } else {
        paint(hWnd, {x, y}, picture, transition, delay);
    }
    return kAccepted;
}

Handle PavendryWindowHandle(QWidget* window) {
    return window ? handles().add(*window) : 0;
}

Handle PavendryBitmapHandle(const QImage* bitmap) {
    return bitmap ? handles().add(*bitmap) : 0;
}

void PavendryReleaseHandle(Handle handle) {
    handles().release(handle);
}
