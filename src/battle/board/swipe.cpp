/*
 * Reads a drag's axes as one of four directions and steps to the adjacent cell, without checking
 * that the result is still on the board.
 */
#include "battle/board/swipe.hpp"

#include <cmath>

namespace orb {

std::optional<Swipe> swipeOf(Vec2 axes) {
    constexpr float swipeThreshold = 0.3f;
    const float across = std::abs(axes.x), along = std::abs(axes.y);
    if (across < swipeThreshold && along < swipeThreshold) return {};
    if (across > along) return axes.x > 0 ? Swipe::Right : Swipe::Left;
    return axes.y > 0 ? Swipe::Up : Swipe::Down;
}

CellCoordinate neighbourOf(CellCoordinate cell, Swipe way) {
    switch (way) {
        // Rows count downwards, while a positive axis y means up.
        case Swipe::Up: return {cell.x, cell.y - 1};
        case Swipe::Right: return {cell.x + 1, cell.y};
        case Swipe::Down: return {cell.x, cell.y + 1};
        case Swipe::Left: return {cell.x - 1, cell.y};
    }
    return cell;
}

}  // namespace orb
