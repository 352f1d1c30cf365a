#pragma once

#include "effects/Stage.h"

// The effects that reveal the picture in squares or cells.
namespace effects {

void growingSquare(const Stage& stage);

// Down one column of square cells and up the next.
void snakeForward(const Stage& stage);
void snakeBackward(const Stage& stage);

int dissolveCellCount(QSize picture, int side);
void dissolve(const Stage& stage);

// Their cells are `grain` wide and `grain2` high.
void diagonalSweep(const Stage& stage);
void alternatingDiagonals(const Stage& stage);
void diamondRings(const Stage& stage);

}  // namespace effects
