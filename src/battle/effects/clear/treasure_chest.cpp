/*
 * Shows a chest at ball size on its cell, then moves and enlarges it and opens it at the
 * destination. `setData` starts no countdown, so the chest stays put until `playEffect`.
 */
#include "battle/effects/clear/treasure_chest.hpp"

#include "battle/effects/effect_helpers.hpp"
#include "engine/timing/tween.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {

void TreasureChest::build() {
    ani = &addSkeleton("ani", "effect/Board/field/chest_SkeletonData");
    txt = &addSkeleton("txt", "effect/Board/field/chest_label_SkeletonData");
}

void TreasureChest::setData(CellCoordinate pos) {
    constexpr float sizeOfBall = 0.4f;
    setActive(true);
    placeOn(pos);
    ani->PlayOriginal();
    // The scale sits on the chest alone, so the label keeps its own size.
    ani->node().scale = Vec2(boardScale() * sizeOfBall);
    txt->setActive(false);
    _state = State::Wait;
}

void TreasureChest::playEffect(Vec2 dest) {
    _state = State::Move;
    tween::scale(ani->node(), Vec2(1), moveTime);
    tween::moveWorld(node(), dest, moveTime);
    countDown(moveTime, Until::BelowZero);
}

void TreasureChest::stageOver() {
    if (_state == State::End) return recoverEff();
    _state = State::End;
    ani->Play("born");
    txt->setActive(true);
    txt->PlayOriginal();
    // With the 0.5 s flight, the chest lasts about 2.7 s.
    countDown(aniTime);
}

}  // namespace orb
