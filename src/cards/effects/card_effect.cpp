/*
 * Gives the card effects their skeleton and the ways to start it. An effect that was held resumes,
 * plays anew or is revealed. A staggered effect chains two countdowns: queue begins the wait, and
 * stageOver then runs once to reveal the animation and count its length, and once more to recover
 * the object.
 */
#include "cards/effects/card_effect.hpp"

#include <fmt/core.h>

#include "battle/board/ball_look.hpp"
#include "battle/effects/effect_helpers.hpp"
#include "engine/ui/image.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {

std::string skillSkeleton(std::string_view name) {
    return fmt::format("effect/Board/skill/{}_SkeletonData", name);
}

void drawBall(Image& icon, const Cell& cell) {
    const std::string name = ballSpriteName(drawnColor(cell.color), cell.specialEffects, cell.fieldEffects);
    icon.sprite = AtlasManager::Instance()->GetBallSprite(name);
    // Sizes the image to its sprite, so the sprite must be set first.
    icon.setNativeSize();
}

void CardEffect::build() {
    ani = &addSkeleton("ani", skillSkeleton(skeleton_));
}

void CardEffect::showAndResume() {
    setActive(true);
    ani->Replay();
}

void CardEffect::showAndPlay() {
    setActive(true);
    ani->PlayOriginal();
}

void CardEffect::revealAni() {
    ani->setActive(true);
    ani->Replay();
}

void StaggeredEffect::queue(float wait, float length) {
    _state = State::Wait;
    length_ = length;
    hold(*ani);
    // Hides the skeleton alone; revealAni later switches on just that.
    ani->setActive(false);
    countDown(wait);
}

void StaggeredEffect::stageOver() {
    if (_state == State::Start) return recoverEff();
    _state = State::Start;
    revealAni();
    countDown(length_);
}

}  // namespace orb
