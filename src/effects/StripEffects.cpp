#include "effects/StripEffects.h"

#include <algorithm>

namespace effects {
namespace {

void showStrip(const Stage& stage, int x) {
    stage.copyStrip(x, stage.grain);
    stage.pause();
}

// Two strips move in opposite directions until both have passed their last positions.
void moveTwoStrips(const Stage& stage, int forward, int lastForward, int backward, int lastBackward) {
    for (; forward <= lastForward || backward >= lastBackward;
         forward += stage.grain, backward -= stage.grain) {
        stage.copyStrip(forward, stage.grain);
        stage.copyStrip(backward, stage.grain);
        stage.pause();
    }
}

int evenStripCount(const Stage& stage) {
    const int count = stage.width / stage.grain;
    return count + count % 2;
}

}  // namespace

void wipeForward(const Stage& stage) {
    for (int x = 0; x < stage.width; x += stage.grain) showStrip(stage, x);
}

void wipeBackward(const Stage& stage) {
    for (int x = stage.width; x > 0; x -= stage.grain) showStrip(stage, x);
}

void closingFrame(const Stage& stage) {
    const int halfWidth = stage.width / 2;
    const int halfHeight = stage.height / 2;
    for (int depth = 0; depth <= std::max(halfWidth, halfHeight); depth += stage.grain) {
        const int w = std::min(depth, halfWidth);
        const int h = std::min(depth, halfHeight);
        stage.copy(0, 0, stage.width, h);
        stage.copyStrip(stage.width - w, w);
        stage.copy(0, stage.height - h, stage.width, h);
        stage.copyStrip(0, w);
        stage.pause();
    }
}

void blinds(const Stage& stage) {
    const int pitch = stage.width / stage.grain;
    for (int open = 1; open <= pitch; ++open) {
        for (int blind = 0; blind < stage.grain; ++blind) stage.copyStrip(pitch * blind, open);
        stage.pause();
    }
}

void openColumns(const Stage& stage) {
    moveTwoStrips(stage, stage.width / 2, stage.width + stage.grain, stage.width / 2, -stage.grain);
}

void openBands(const Stage& stage) {
    moveTwoStrips(stage, stage.width / 2, stage.width, stage.width / 2, -stage.grain);
}

void closeToCentre(const Stage& stage) {
    moveTwoStrips(stage, 0, stage.width / 2 + stage.grain, stage.width, stage.width / 2 - stage.grain);
}

void rollForward(const Stage& stage) {
    for (int edge = 0; edge <= stage.width; edge += stage.grain) {
        const int roll = std::min(stage.width / 10, stage.width - edge);
        stage.copyStrip(0, edge);
        stage.copyStripMirrored(edge, roll);
        stage.pause();
    }
}

void rollBackward(const Stage& stage) {
    for (int edge = stage.width; edge >= 0; edge -= stage.grain) {
        const int roll = std::min(stage.width / 10, edge);
        stage.copyStrip(edge, stage.width - edge);
        stage.copyStripMirrored(edge - roll, roll);
        stage.pause();
    }
}

void slideHalves(const Stage& stage) {
    const int half = stage.height / 2;
    for (int shown = 0; shown <= stage.width; shown += stage.grain) {
        stage.copyTo(stage.width - shown, 0, shown, half, {0, 0});
        stage.copyTo(0, half, shown, half, {stage.width - shown, half});
        stage.pause();
    }
}

void interlaceMeeting(const Stage& stage) {
    const int count = evenStripCount(stage);
    for (int strip = 0; strip < count; strip += 2) {
        showStrip(stage, strip * stage.grain);
        showStrip(stage, (count - 1 - strip) * stage.grain);
    }
}

void interlaceReturning(const Stage& stage) {
    const int count = evenStripCount(stage);
    for (int strip = 0; strip < count; strip += 2) showStrip(stage, strip * stage.grain);
    for (int strip = count - 1; strip >= 0; strip -= 2) showStrip(stage, strip * stage.grain);
}

}  // namespace effects
