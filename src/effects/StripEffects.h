#pragma once

#include "effects/Stage.h"

// The effects that reveal the picture in strips. "Forward" is rightward, or downward on a vertical stage.
namespace effects {

void wipeForward(const Stage& stage);
void wipeBackward(const Stage& stage);
void closingFrame(const Stage& stage);
// The grain is the number of blinds.
void blinds(const Stage& stage);

void openColumns(const Stage& stage);
void openBands(const Stage& stage);
void closeToCentre(const Stage& stage);

// A tenth of the picture shows mirrored at the moving edge, like the back of a rolled sheet.
void rollForward(const Stage& stage);
void rollBackward(const Stage& stage);

void slideHalves(const Stage& stage);

// The even strips come from one side and the odd ones from the other: at the same time, or afterwards.
void interlaceMeeting(const Stage& stage);
void interlaceReturning(const Stage& stage);

}  // namespace effects
