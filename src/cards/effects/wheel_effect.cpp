/*
 * Turns a wheel over a ring of moving balls: it grows, makes a quarter turn and shrinks, one
 * countdown per stage. The moves give its centre, its size and its direction.
 */
#include "cards/effects/wheel_effect.hpp"

#include <algorithm>

#include "battle/effects/effect_helpers.hpp"
#include "engine/timing/tween.hpp"
#include "engine/ui/image.hpp"

namespace orb {
namespace {

// The order matters, as checkClockwise compares these values: each clockwise turn steps down by
// one, and Down wraps to Left.
enum class Dir { Down, Right, Up, Left };

Dir getDir(const mapMove& move) {
    if (move.srcX == move.dstX) return move.srcY < move.dstY ? Dir::Down : Dir::Up;
    return move.srcX < move.dstX ? Dir::Right : Dir::Left;
}

}  // namespace

// Compares the first move with the one that starts where it ends. Right then Down is clockwise,
// Down then Right is not. With no follow-up move, or an empty list, the answer is false.
bool WheelEffect::checkClockwise(const std::vector<mapMove>& cells) {
    const auto next = std::ranges::find_if(
        cells, [&](const mapMove& move) { return move.srcX == cells[0].dstX && move.srcY == cells[0].dstY; });
    if (next == cells.end()) return false;
    const Dir a = getDir(cells[0]), b = getDir(*next);
    if (a == Dir::Left && b == Dir::Down) return false;
    return b <= a || (a == Dir::Down && b == Dir::Left);
}

void WheelEffect::build() {
    // Seen in a mirror, so that the positive turn of a clockwise wheel goes the way its balls do.
    node().scale.x = -1;
    icon = &node().spawn<Image>("icon", "other/skill_wheel").node();
}

void WheelEffect::setData(const std::vector<mapMove>& cells) {
    constexpr float rim = 72;
    Vec2 centre{0};
    for (const mapMove& move : cells) centre += cellPosition({move.srcX, move.srcY}) / static_cast<float>(cells.size());
    float radius = 0;
    for (const mapMove& move : cells) {
        radius = std::max(radius, glm::distance(centre, cellPosition({move.srcX, move.srcY})));
    }

    node().position = centre;
    isClockwise = checkClockwise(cells);
    _state = State::Show;
    // A tween left from earlier use would fight the reset values below.
    tween::stop(*icon);
    // With the farthest ball 100 units from the centre, the wheel is 344 across.
    icon->size = Vec2(2 * (radius + rim));
    icon->scale = Vec2(0);
    icon->rotation = 0;
    tween::scale(*icon, Vec2(1), scaleTime);
    countDown(scaleTime);
}

void WheelEffect::stageOver() {
    switch (_state) {
        case State::Show:
            _state = State::Rotate;
            tween::rotate(*icon, isClockwise ? 90 : -90, aniTime);
            return countDown(aniTime);
        case State::Rotate:
            _state = State::Hide;
            tween::scale(*icon, Vec2(0), scaleTime);
            return countDown(scaleTime);
        case State::Hide: return recoverEff();
    }
}

}  // namespace orb
