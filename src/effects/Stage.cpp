#include "effects/Stage.h"

namespace effects {

Stage::Stage(Canvas& canvas, QSize picture, int grain1, int grain2, Qt::Orientation along)
    : width(along == Qt::Horizontal ? picture.width() : picture.height()),
      height(along == Qt::Horizontal ? picture.height() : picture.width()),
      grain(grain1),
      grain2(grain2),
      canvas_(canvas),
      along_(along) {}

void Stage::copy(int x, int y, int w, int h) const {
    copyTo(x, y, w, h, {x, y});
}

void Stage::copyTo(int x, int y, int w, int h, QPoint destination) const {
    canvas_.copy(rect(x, y, w, h), point(destination.x(), destination.y()));
}

void Stage::copyStrip(int x, int w) const {
    copy(x, 0, w, height);
}

void Stage::copyStripMirrored(int x, int w) const {
    canvas_.copyMirrored(rect(x, 0, w, height), along_);
}

void Stage::pause() const {
    canvas_.pause();
}

QPoint Stage::point(int x, int y) const {
    const QPoint wrapped(wrap16(x), wrap16(y));
    return along_ == Qt::Horizontal ? wrapped : wrapped.transposed();
}

QRect Stage::rect(int x, int y, int w, int h) const {
    const QPoint extent = point(w, h);
    return {point(x, y), QSize(extent.x(), extent.y())};
}

}  // namespace effects
