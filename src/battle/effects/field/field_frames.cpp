/*
 * Runs the overlays that frame cells. A frame's running countdown is also its leaving state:
 * playEffect starts it, and setData stops it and puts the frame back at rest. The derived classes
 * supply only the look of the two states.
 */
#include "battle/effects/field/field_frames.hpp"

#include "battle/effects/clear_eff_view.hpp"
#include "battle/effects/effect_helpers.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {

void FieldFrame::setData(const Cell& cell) {
    // Set before rest, which may read it through key().
    cell_ = cell.coordinate();
    // A frame can be reused in the middle of its removal, and the old countdown must not end its
    // new rest.
    stopCounting();
    setActive(true);
    rest();
    placeOn(cell_);
    scaleToBoard();
}

void FieldFrame::playEffect() {
    if (leaving()) return;
    countDown(removalTime_);
    playRemoval();
}

void DynamicBorder::build() {
    ani = &addSkeleton("ani", "effect/Board/field/dynamic_border_SkeletonData");
}

void DynamicBorder::rest() {
    // A removal leaves the node in the upper layer, so each rest brings it back down.
    node().setParent(bottom_);
    ani->PlayOriginal();
}

void DynamicBorder::playRemoval() {
    node().setParent(up_);
    ani->Play("born_zi");
}

void HighEnergyFrame::build() {
    ani = &addSkeleton("ani", "effect/Board/field/high_energy_SkeletonData");
    txt = &SkeletonPlay::create(up_, "HighEnergyLabel", "effect/Board/field/high_energy_label_SkeletonData");
}

void HighEnergyFrame::rest() {
    ani->PlayOriginal();
    txt->setActive(true);
    // The label hangs under the upper layer, not under this frame's node, so it has to be placed
    // and hidden separately.
    txt->node().position = cellPosition(key());
    txt->PlayOriginal();
}

void HighEnergyFrame::onRecover() {
    txt->setActive(false);
}

void HighEnergyFrame::playRemoval() {
    txt->setActive(false);
    ani->Play("born");
}

void BurstFrame::build() {
    aniFrame = &addSkeleton("aniFrame", "effect/Board/field/burst_frame_SkeletonData");
    aniArrow = &addSkeleton("aniArrow", "effect/Board/field/burst_arrows_SkeletonData");
}

void BurstFrame::rest() {
    aniFrame->PlayOriginal();
    aniArrow->PlayOriginal();
}

void BurstFrame::playRemoval() {
    aniArrow->Play("born_jiantou");
    ClearEffView::Instance()->showBurstClearEffect(key().x, key().y);
}

}  // namespace orb
