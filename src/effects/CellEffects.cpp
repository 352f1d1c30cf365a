#include "effects/CellEffects.h"

#include <QRandomGenerator>
#include <algorithm>
#include <vector>

namespace effects {
namespace {

void showSquare(const Stage& stage, QPoint corner) {
    stage.copy(corner.x(), corner.y(), stage.grain, stage.grain);
    stage.pause();
}

void snakeDown(const Stage& stage, int column) {
    for (int row = 0; row <= stage.height / stage.grain; ++row) {
        showSquare(stage, QPoint(column, row) * stage.grain);
    }
}

void snakeUp(const Stage& stage, int column) {
    for (int row = stage.height / stage.grain; row >= 0; --row) {
        showSquare(stage, QPoint(column, row) * stage.grain);
    }
}

// Walks down and to the left. Each step is the cell's height across and its width down, so only square
// cells meet corner to corner.
void showDiagonal(const Stage& stage, int x, int y, int lastY) {
    for (; x >= 0 && y <= lastY; x -= stage.grain2, y += stage.grain) {
        stage.copy(x, y, stage.grain, stage.grain2);
    }
    stage.pause();
}

}  // namespace

void growingSquare(const Stage& stage) {
    int side = stage.grain;
    int x = (stage.width - side) / 2;
    int y = (stage.height - side) / 2;
    do {
        stage.copy(x, y, side, side);
        stage.pause();
        side += 2 * stage.grain;
        x = std::max(x - stage.grain, 0);
        y = std::max(y - stage.grain, 0);
    } while (x > 0 || y > 0);
}

void snakeForward(const Stage& stage) {
    for (int column = 0; column <= stage.width / stage.grain; column += 2) {
        snakeDown(stage, column);
        snakeUp(stage, column + 1);
    }
}

void snakeBackward(const Stage& stage) {
    for (int column = stage.width / stage.grain; column >= 0; column -= 2) {
        snakeUp(stage, column + 1);
        snakeDown(stage, column);
    }
}

int dissolveCellCount(QSize picture, int side) {
    return (picture.width() / side) * (picture.height() / side);
}

void dissolve(const Stage& stage) {
    // A row includes the partial cell at its end but the count does not, so the lowest rows may be left out.
    const int perRow = (stage.width + stage.grain - 1) / stage.grain;
    std::vector<QPoint> cells;
    for (int i = 0; i < dissolveCellCount({stage.width, stage.height}, stage.grain); ++i) {
        cells.push_back(QPoint(i % perRow, i / perRow) * stage.grain);
    }
    std::shuffle(cells.begin(), cells.end(), *QRandomGenerator::global());
    for (const QPoint cell : cells) showSquare(stage, cell);
}

void diagonalSweep(const Stage& stage) {
    const int lastX = stage.width - stage.grain;
    const int lastY = stage.height - stage.grain2;
    for (int x = 0; x <= lastX; x += stage.grain2) showDiagonal(stage, x, 0, lastY);
    for (int y = 0; y <= lastY; y += stage.grain) showDiagonal(stage, lastX, y, lastY);
}

void alternatingDiagonals(const Stage& stage) {
    const int lastX = stage.width - stage.grain;
    const int lastY = stage.height - stage.grain2;
    const int stepX = 2 * stage.grain2;
    const int stepY = 2 * stage.grain;
    for (int x = 0; x <= lastX; x += stepX) showDiagonal(stage, x, 0, lastY);
    for (int y = stage.grain; y <= lastY; y += stepY) showDiagonal(stage, lastX, y, lastY);

    for (int x = stage.grain; x <= stage.width; x += stepX) showDiagonal(stage, x, 0, stage.height);
    for (int y = stage.grain2; y <= stage.height; y += stepY)
        showDiagonal(stage, stage.width, y, stage.height);
}

void diamondRings(const Stage& stage) {
    const int columns = stage.width / stage.grain;
    const int rows = stage.height / stage.grain2;
    const auto copyCell = [&](int i, int j) {
        stage.copy(stage.grain * (columns / 2 + i), stage.grain2 * (rows / 2 + j), stage.grain, stage.grain2);
    };

    copyCell(0, 0);
    for (int ring = 1; ring <= std::max(columns, rows); ++ring) {
        // Clockwise from the top.
        for (int n = 0; n < ring; ++n) copyCell(n, n - ring);
        for (int n = 0; n < ring; ++n) copyCell(ring - n, n);
        for (int n = 0; n < ring; ++n) copyCell(-n, ring - n);
        for (int n = 0; n < ring; ++n) copyCell(n - ring, -n);
        stage.pause();
    }
}

}  // namespace effects
