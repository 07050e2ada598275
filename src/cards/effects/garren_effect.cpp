/*
 * Takes a coin through a chain of timed stages: a hidden wait, the drop, a spin and the melting
 * into the ball. Each stageOver call sets the next state, starts its clip and counts down again,
 * until Born recovers the effect. The whole run lasts about 7.07 s.
 */
#include "cards/effects/garren_effect.hpp"

#include "battle/effects/effect_helpers.hpp"
#include "engine/timing/tween.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {

void GarrenEffect::setData(Vec2 sPos, Vec2 ePos, BallColor color) {
    _state = State::Start;
    endP = ePos;
    co = drawnColor(color);
    // Hides the animation but keeps the node active during the wait.
    ani->setActive(false);
    setActive(true);
    node().setWorldPosition(sPos);
    countDown(dropStartTime);
}

void GarrenEffect::stageOver() {
    switch (_state) {
        case State::Start:
            _state = State::Drop;
            tween::moveWorld(node(), endP, dropTime);
            ani->setActive(true);
            ani->Play("jingbi_luoxia", false);
            return countDown(dropTime);
        case State::Drop:
            _state = State::Idle;
            ani->Play("jingbi_idle", false);
            return countDown(idleTime);
        case State::Idle:
            _state = State::Born;
            ani->Play(colorClip("born_", co, ColorWords::English), false);
            return countDown(bornTime);
        case State::Born: return recoverEff();
    }
}

}  // namespace orb
