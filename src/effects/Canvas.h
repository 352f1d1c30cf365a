#pragma once

#include <QPoint>
#include <QRect>
#include <cstdint>

namespace effects {

// Positions and sizes are 16-bit numbers: what does not fit wraps around.
constexpr int wrap16(int value) {
    return static_cast<std::int16_t>(value);
}

// All that an effect can do. Positions are relative to the picture's top-left corner. A rectangle may be
// empty or reach beyond the picture; only what lies inside is copied.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void copy(const QRect& source, QPoint destination) = 0;
    // Shows `source` in its own place, reversed along `axis`.
    virtual void copyMirrored(const QRect& source, Qt::Orientation axis) = 0;
    virtual void pause() = 0;
};

}  // namespace effects
