/*
 * Runs a chariot through two stages, a pause on its cell and a slide past the board's edge, with
 * stageOver moving it on.
 */
#include "cards/effects/chariot_effect.hpp"

#include "battle/board/game_util.hpp"
#include "battle/effects/effect_helpers.hpp"
#include "engine/timing/tween.hpp"

namespace orb {

void ChariotEffect::setData(const Chariot& data) {
    constexpr float secondsPerCell = 0.1f;
    isLeft = data.direction == "left";
    // Leftwards from column 2 the slide counts 3 cells, the last one beyond the edge, and takes
    // 0.3 s.
    moveTime = secondsPerCell * (isLeft ? data.cell.x + 1 : boardSide() - data.cell.x);
    _state = State::Wait;
    placeOn(data.cell.coordinate());
    node().scale = Vec2(isLeft ? 1 : -1, 1) * boardScale();
    hold(*ani);
    countDown(stayTime);
}

void ChariotEffect::stageOver() {
    if (_state == State::Move) return recoverEff();
    _state = State::Move;
    tween::moveX(node(), GameUtil::countBallBoundaryX(boardSide(), isLeft), moveTime);
    countDown(moveTime);
}

}  // namespace orb
