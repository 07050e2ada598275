/*
 * Plays the breaking of the ice, then tells the ball when the countdown ends; setBall must
 * therefore come before playEffect.
 */
#include "battle/effects/field/frozen_frame.hpp"

#include "battle/screen/game_ball.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {

void FrozenFrame::build() {
    ani = &addSkeleton("ani", "effect/Board/field/frozen_SkeletonData");
}

void FrozenFrame::reset() {
    stopCounting();
    ani->PlayOriginal();
}

void FrozenFrame::playEffect() {
    ani->Play("born");
    countDown(removeTime);
}

void FrozenFrame::stageOver() {
    _p->removeFrozen();
}

}  // namespace orb
