#pragma once

#include <QSize>

#include "effects/Canvas.h"

namespace effects {

// The picture as an effect sees it. Effects are written to advance along x; a vertical stage swaps the axes
// on the way to the canvas, which makes the same code the effect's top-to-bottom twin.
//
// Effects count in `int`, so that no loop wraps around and runs forever. Their results become 16-bit here.
class Stage {
public:
    Stage(Canvas& canvas, QSize picture, int grain1, int grain2, Qt::Orientation along);

    void copy(int x, int y, int w, int h) const;
    void copyTo(int x, int y, int w, int h, QPoint destination) const;
    // A strip runs the whole height.
    void copyStrip(int x, int w) const;
    void copyStripMirrored(int x, int w) const;
    void pause() const;

    const int width;
    const int height;
    const int grain;
    const int grain2;

private:
    QPoint point(int x, int y) const;
    QRect rect(int x, int y, int w, int h) const;

    Canvas& canvas_;
    Qt::Orientation along_;
};

}  // namespace effects
