/*
 * Plays marks on single cells: the blast waits out its ring's delay before it shows, while the
 * hammer starts at once and the glow just stays until it is told to end.
 */
#include "battle/effects/clear/cell_marks.hpp"

#include "battle/effects/clear_eff_view.hpp"
#include "framework/resources/audio_manager.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {

void BurstEffect::build() {
    ani = &addSkeleton("ani", "effect/Board/field/burst_blast_SkeletonData");
}

void BurstEffect::setData(const BurstData& data) {
    index = data.index;
    setActive(true);
    ani->setActive(false);
    placeOn({data.posX, data.posY});
    scaleToBoard();
    _state = State::Wait;
    countDown(delay());
}

void BurstEffect::stageOver() {
    if (_state == State::End) return recoverEff();
    _state = State::End;
    ani->setActive(true);
    ani->PlayOriginal();
    // Ring 0 waits 0.167 s and has 0.5 s left, ring 1 waits 0.417 s and has 0.25 s; both end at
    // 0.667 s.
    countOn(hideTime - delay());
}

void HummerEffect::build() {
    ani = &addSkeleton("ani", "effect/Board/special/hammer_SkeletonData");
    // Built ahead of its first use, so it must start hidden.
    setActive(false);
}

void HummerEffect::setData(CellCoordinate cell) {
    setActive(true);
    placeOn(cell);
    // It swings from the side on which the screen has room.
    ani->node().scale.x = node().position.x > 0 ? -1 : 1;
    ani->PlayOriginal();
    AudioManager::Instance()->PlayEffectAudio("hammer");
    countDown(aniTime, Until::BelowZero);
}

void HighlightEffect::build() {
    addSkeleton("ani", "effect/Board/ball/selected_SkeletonData");
    setSingleUse();
}

}  // namespace orb
