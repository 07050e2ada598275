/*
 * Runs the countdown that carries an effect from stage to stage, and decides how its object
 * leaves. `update` ticks the timer and calls `stageOver`, which either starts another stage or
 * ends in `recoverEff`.
 */
#include "battle/effects/board_effect.hpp"

#include "battle/effects/effect_helpers.hpp"
#include "engine/timing/tween.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {

void BoardEffect::recoverEff() {
    counting_ = false;
    // A move that outlived its effect would carry the object's next use along.
    tween::stop(node());
    onRecover();
    if (pool_) {
        pool_->giveBack(*this);
    } else if (singleUse_) {
        node().destroy();
    } else {
        setActive(false);
    }
}

void BoardEffect::countDown(float seconds, Until until) {
    waitTime.start(seconds);
    until_ = until;
    counting_ = true;
}

void BoardEffect::countOn(float seconds) {
    // `until_` keeps the value of the last `countDown`, so the mode of ending carries over as
    // well.
    waitTime.extend(seconds);
    counting_ = true;
}

void BoardEffect::update() {
    if (!counting_) return;
    if (!(until_ == Until::Zero ? waitTime.tick() : waitTime.tickPastZero())) return;
    // Cleared before the call, since `stageOver` may start the next stage and set it again.
    counting_ = false;
    stageOver();
}

SkeletonPlay& BoardEffect::addSkeleton(std::string name, std::string_view path) {
    return SkeletonPlay::create(node(), std::move(name), path);
}

void BoardEffect::placeOn(CellCoordinate cell) {
    node().position = cellPosition(cell);
}

void BoardEffect::scaleToBoard() {
    node().scale = Vec2(boardScale());
}

void BoardEffect::pointAt(Vec2 target, float offset) {
    node().rotation = pointingAngle(node().position, target, offset);
}

}  // namespace orb
