#include "effects/Effects.h"

#include <array>

#include "effects/CellEffects.h"
#include "effects/StripEffects.h"

namespace effects {
namespace {

struct Effect {
    void (*steps)(const Stage&);
    Qt::Orientation along = Qt::Horizontal;
    int grains = 1;
};

constexpr Qt::Orientation kAcross = Qt::Horizontal;
constexpr Qt::Orientation kDown = Qt::Vertical;

constexpr std::array<Effect, 31> kEffects{{
    {.steps = [](const Stage&) {}, .grains = 0},   // 0
    {wipeForward, kDown},                          // 1
    {wipeBackward, kDown},                         // 2
    {wipeForward, kAcross},                        // 3
    {wipeBackward, kAcross},                       // 4
    {growingSquare},                               // 5
    {closingFrame},                                // 6
    {blinds, kDown},                               // 7
    {blinds, kAcross},                             // 8
    {openColumns, kAcross},                        // 9
    {closeToCentre, kAcross},                      // 10
    {openBands, kDown},                            // 11
    {closeToCentre, kDown},                        // 12
    {rollForward, kAcross},                        // 13
    {rollBackward, kAcross},                       // 14
    {rollForward, kDown},                          // 15
    {rollBackward, kDown},                         // 16
    {slideHalves, kAcross},                        // 17
    {slideHalves, kDown},                          // 18
    {interlaceMeeting, kDown},                     // 19
    {interlaceMeeting, kAcross},                   // 20
    {interlaceReturning, kDown},                   // 21
    {interlaceReturning, kAcross},                 // 22
    {snakeForward, kDown},                         // 23
    {snakeBackward, kDown},                        // 24
    {snakeForward, kAcross},                       // 25
    {snakeBackward, kAcross},                      // 26
    {dissolve},                                    // 27
    {.steps = diagonalSweep, .grains = 2},         // 28
    {.steps = alternatingDiagonals, .grains = 2},  // 29
    {.steps = diamondRings, .grains = 2},          // 30
}};

constexpr int kMostDissolveCells = 1000;

}  // namespace

bool isKnownEffect(int effect) {
    return effect >= 0 && effect < std::ssize(kEffects);
}

bool lacksGrain(const Transition& transition) {
    if (!isKnownEffect(transition.effect)) return transition.grain1 == 0;
    const int grains = kEffects[transition.effect].grains;
    return (grains >= 1 && transition.grain1 <= 0) || (grains == 2 && transition.grain2 <= 0);
}

bool hasTooManyCells(const Transition& transition, QSize picture) {
    return kEffects[transition.effect].steps == dissolve &&
           dissolveCellCount(picture, transition.grain1) > kMostDissolveCells;
}

void play(const Transition& transition, QSize picture, Canvas& canvas) {
    const Effect& effect = kEffects[transition.effect];
    effect.steps(Stage(canvas, picture, transition.grain1, transition.grain2, effect.along));
    canvas.copy(QRect({}, picture), {});
}

}  // namespace effects
