/*
 * Flies an arrow ball off the board and removes its targets on the way. `setData` places it and
 * fixes the path, `stageOver` starts the flight after a short wait, and `lateUpdate` then removes
 * the balls in each frame as the tip reaches them. The second `stageOver` ends the effect and
 * removes whatever is left in `ahead_`.
 */
#include "battle/effects/clear/arrow_effect.hpp"

#include <algorithm>

#include "battle/board/ball_look.hpp"
#include "battle/effects/effect_helpers.hpp"
#include "battle/screen/game_core_view.hpp"
#include "engine/timing/tween.hpp"
#include "engine/ui/image.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {
namespace {

// The cell just outside the board that the arrow flies to.
CellCoordinate exitOf(SpecialEffect arrow, CellCoordinate from) {
    switch (arrow) {
        case SpecialEffect::arrowUp: return {from.x, -1};
        case SpecialEffect::arrowDown: return {from.x, boardSide()};
        case SpecialEffect::arrowLeft: return {-1, from.y};
        default: return {boardSide(), from.y};
    }
}

}  // namespace

void ArrowEffect::build() {
    trail_ = &addSkeleton("trail", "effect/Board/special/arrow_SkeletonData");
    icon = &node().spawn<Image>("icon");
}

void ArrowEffect::setData(const SpecialDisappear& data) {
    const Cell& ball = data.specialCell;
    const BallColor color = drawnColor(ball.color);
    // The flight's length is the wave's wait, which a cell far off the board must not stretch.
    const CellCoordinate from{std::clamp(ball.x, 0, boardSide() - 1), std::clamp(ball.y, 0, boardSide() - 1)};
    const CellCoordinate exit = exitOf(ball.specialEffects, from);

    setActive(true);
    placeOn(from);
    scaleToBoard();
    icon->sprite = AtlasManager::Instance()->GetBallSprite(ballSpriteName(color, ball.specialEffects));
    icon->setNativeSize();

    exit_ = cellPosition(exit);
    // `from` is clamped to the board and the exit lies beyond it, so the two differ and the vector
    // has a length.
    heading_ = glm::normalize(exit_ - node().position);
    ahead_ = data.specialDisappearCells;
    // One of the two differences is zero. On a side of 7, an arrow going up from y 3 exits at -1:
    // four cells, 0.4 s, and 0.6 s with the wait.
    moveTime = cellTime * static_cast<float>(std::abs(exit.x - from.x) + std::abs(exit.y - from.y));
    trail_->node().rotation = pointingAngle(node().position, exit_, 360);
    trail_->Play(colorClip("", color, ColorWords::English));
    _state = State::Wait;
    countDown(stayTime);
}

void ArrowEffect::stageOver() {
    if (_state == State::Move) {
        recoverEff();
        // Emptying `ahead_` first lets the loop run on its own list, which a new `setData` on this
        // returned object cannot disturb.
        for (const Cell& cell : std::exchange(ahead_, {})) GameCoreView::Instance()->replay().removePlainBall(cell);
        return;
    }
    _state = State::Move;
    tween::move(node(), exit_, moveTime);
    countDown(moveTime);
}

void ArrowEffect::lateUpdate() {
    if (_state == State::Move) removePassedBalls();
}

void ArrowEffect::removePassedBalls() {
    // The tip touches a ball half a cell before the centres meet.
    const Vec2 tip = node().position + heading_ * 50.f * boardScale();
    std::erase_if(ahead_, [&](const Cell& cell) {
        // Positive while the centre is still ahead of the tip. Heading right at scale 1 from x
        // 120, the tip is at 170: a ball at 200 stays, one at 160 goes.
        if (glm::dot(cellPosition(cell.coordinate()) - tip, heading_) > 0) return false;
        GameCoreView::Instance()->replay().removePlainBall(cell);
        return true;
    });
}

}  // namespace orb
