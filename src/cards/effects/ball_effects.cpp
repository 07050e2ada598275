/*
 * Takes effects for single balls through short chains of timed states. setData resets the state
 * and stores the direction or target, a countdown starts, and each stageOver moves one state on
 * until the last one recovers the effect. The soldier needs setData before PlayEffect, because
 * setData hides him and returns him to Wait.
 */
#include "cards/effects/ball_effects.hpp"

#include "battle/effects/effect_helpers.hpp"
#include "battle/screen/game_ball.hpp"
#include "engine/timing/tween.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {

void EmperorEffect::setData(const SourceCellAndChangeCellAfterUseProp& data) {
    const auto& [from, to] = data;
    // An unchanged x means a vertical move, and smaller y is up: (3,5) to (3,2) gives Up, (3,5) to
    // (1,5) gives Left.
    if (from.x == to.x) {
        dir = to.y < from.y ? Dir::Up : Dir::Down;
    } else {
        dir = to.x < from.x ? Dir::Left : Dir::Right;
    }

    _state = State::Wait;
    setActive(false);
    scaleToBoard();
    Node& soldier = ani->node();
    switch (dir) {
        case Dir::Up: soldier.position = {0, -100}; break;
        case Dir::Down: soldier.position = {0, 50}; break;
        case Dir::Left: soldier.position = {60, 20}; break;
        case Dir::Right: soldier.position = {-60, 20}; break;
    }
    // His side view faces left.
    soldier.scale.x = dir == Dir::Right ? -1 : 1;
}

void EmperorEffect::PlayEffect() {
    setActive(true);
    ani->Play("guang_born", false);
    _state = State::Born;
    countDown(bornTime);
}

void EmperorEffect::stageOver() {
    switch (_state) {
        case State::Born:
            _state = State::Move;
            ani->Play(dir == Dir::Up ? "xiaobing_bei" : dir == Dir::Down ? "xiaobing_zheng" : "xiaobing_che", false);
            return countDown(moveTime);
        case State::Move: _state = State::End; return countDown(bornTime);
        default: return recoverEff();
    }
}

void LeangleLeaf::playAni(std::string_view aniName) {
    ani->Play(aniName, false);
}

void HierophantEffect::setData(const HierophantData& link, GameBall& target) {
    data = link;
    ball = target;
    _state = State::Wait;
    placeOn({data.fromX, data.fromY});
    showAndPlay();
    tween::move(node(), cellPosition({data.x, data.y}), aniTime - disTime);
    // The flight takes 0.8 - 0.1 = 0.7 seconds. stageOver then recolours the ball, and the spark
    // stays for the last 0.1.
    countDown(aniTime - disTime);
}

void HierophantEffect::stageOver() {
    if (_state == State::End) return recoverEff();
    _state = State::End;
    if (ball) ball->changeColor(data.color);
    countDown(disTime);
}

}  // namespace orb
