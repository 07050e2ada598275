/*
 * Flies a rocket to its burst point and sends lines from there to the targets. Both are started
 * together and do not know of each other: the line's wait is built from the rocket's times, and
 * its ball is removed when it lands.
 */
#include "battle/effects/clear/rocket_effects.hpp"

#include "battle/effects/effect_helpers.hpp"
#include "battle/screen/game_core_view.hpp"
#include "engine/timing/tween.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {

void RocketEffect::build() {
    ani = &addSkeleton("ani", "effect/Board/special/rocket_SkeletonData");
}

void RocketEffect::setData(const Cell& c, Vec2 endPos) {
    setActive(true);
    placeOn(c.coordinate());
    pointAt(endPos, 270);
    ani->Play(colorClip("fei_", drawnColor(c.color), ColorWords::Pinyin));
    tween::move(node(), endPos, moveTime);
    _state = State::Move;
    countDown(moveTime);
}

void RocketEffect::stageOver() {
    if (_state == State::Burst) return recoverEff();
    _state = State::Burst;
    // The flight's angle must not tilt the burst.
    node().rotation = 0;
    ani->Play("bao");
    countDown(burstTime);
}

void RocketLine::build() {
    ani = &addSkeleton("ani", "effect/Board/special/rocket_line_SkeletonData");
}

void RocketLine::setData(float startX, float startY, const Cell& c) {
    info = c;
    setActive(true);
    ani->setActive(false);
    node().position = {startX, startY};
    pointAt(cellPosition(c.coordinate()));
    _state = State::Wait;
    // The line stays hidden for 0.2 + 0.533 = 0.733 s, until the burst is over; with its own 0.6 s
    // the ball goes after 1.333 s.
    countDown(RocketEffect::moveTime + RocketEffect::burstTime);
}

void RocketLine::stageOver() {
    if (_state == State::Move) {
        recoverEff();
        GameCoreView::Instance()->replay().removeRocketEffBall(info);
        return;
    }
    _state = State::Move;
    ani->setActive(true);
    ani->PlayOriginal();
    tween::move(node(), cellPosition(info.coordinate()), moveTime);
    countDown(moveTime);
}

}  // namespace orb
