/*
 * Computes positions, fall times, angles and grid sizes for boards of 7 or 8 cells a side. Both
 * axes share the formula in countBallX(), negated for rows because they run downwards.
 */
#include "battle/board/game_util.hpp"

#include <cmath>
#include <numbers>

#include "engine/ui/layout.hpp"

namespace orb::GameUtil {

float countBallX(float x, int size) {
    // Columns 0 to 6 run from -300 to 300, and on the larger board 0 to 7 run from -306.25 to
    // 306.25.
    if (size == 7) return 100 * x - 300;
    if (size == 8) return 87.5f * x - 306.25f;
    return 0;
}

float countBallY(float y, int size) {
    return -countBallX(y, size);
}

Vec2 countBallPos(float x, float y, int size) {
    return {countBallX(x, size), countBallY(y, size)};
}

Vec2 countBallPos(CellCoordinate cell, int size) {
    return countBallPos(cell.x, cell.y, size);
}

float countBallBoundaryX(int size, bool isLeft) {
    return countBallX(isLeft ? -1 : size, size);
}

float countBallBoundaryY(int size, bool isUp) {
    return countBallY(isUp ? -1 : size, size);
}

float countBallTime(int srcY, int dstY) {
    const float rows = std::max(static_cast<float>(dstY) - static_cast<float>(srcY), 0.f);
    // Solves rows = 18t² + 3t for t, so a fall of 3 rows takes (5 - 1) / 12, about 0.33 seconds.
    return (std::sqrt(8 * rows + 1) - 1) / 12;
}

float countRotation(Vec2 start, Vec2 end, int dir) {
    // atan2(dx, dy) grows clockwise from up, hence the minus: a target straight to the right gives
    // -90 with `dir` 0.
    return dir * 90 - std::atan2(end.x - start.x, end.y - start.y) * 180 / std::numbers::pi_v<float>;
}

void freshBgLayout(GridLayout& grid, int size) {
    const bool seven = size == 7;
    grid.cellSize = Vec2(seven ? 92 : 81);
    grid.spacing = Vec2(seven ? 8 : 6);
    grid.padding.left = grid.padding.top = seven ? 4 : 5;
}

}  // namespace orb::GameUtil
