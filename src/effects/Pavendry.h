#pragma once

#include <cstdint>

class QImage;
class QWidget;

// What libPavendry.so exports. Call it from the user-interface thread of a QApplication.
extern "C" {

// Reveals the bitmap at (x, y) of the window with effect 0 to 30, and returns when it is all there. No
// events are processed meanwhile. Window 0 is the screen, where the picture stays until it is clicked.
//
// `grain1` is the strip thickness, the cell size or the number of blinds; `grain2` is the cell height of
// effects 28 to 30. `delay` is the pause after each step, in milliseconds up to 6553.
//
// Returns 1, drawing nothing, for bitmap 0, for a `grain1` of 0 with any effect but 0, and for a grain that
// the effect needs and is not positive. Otherwise 0, also when an unknown effect or handle left nothing to
// draw.
std::int16_t Pavendry(std::uint16_t hWnd, std::int16_t x, std::int16_t y, std::uint16_t hBitmap,
                      std::int16_t effect, std::int16_t grain1, std::int16_t grain2, std::int16_t delay);

// A new handle, or 0 when none is left or the argument is null, empty or too large for 16 bits.
// A bitmap's handle shares the pixels that the image has now; the image itself need not outlive it.
std::uint16_t PavendryWindowHandle(QWidget* window);
std::uint16_t PavendryBitmapHandle(const QImage* bitmap);
// What was painted stays in its window.
void PavendryReleaseHandle(std::uint16_t handle);
}
