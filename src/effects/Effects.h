#pragma once

#include <QSize>
#include <cstdint>

#include "effects/Canvas.h"

namespace effects {

struct Transition {
    std::int16_t effect;
    std::int16_t grain1;
    std::int16_t grain2;
};

bool isKnownEffect(int effect);
// Whether a grain that the effect needs is zero or negative.
bool lacksGrain(const Transition& transition);
// Whether this is the random dissolve with more cells than it accepts.
bool hasTooManyCells(const Transition& transition, QSize picture);

// The steps of a transition that passed the three checks above, and then the whole picture, which makes up
// for whatever the steps left out.
void play(const Transition& transition, QSize picture, Canvas& canvas);

}  // namespace effects
