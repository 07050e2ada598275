/*
 * Puts a row into one of its looks by setting each part anew, so that any look can follow any
 * other.
 */
#include "lobby/milestones/milestone_row.hpp"

#include "framework/resources/atlas_manager.hpp"

namespace orb {

void MilestoneRow::show(Look look) {
    HideAllBgs();
    background(look)->setActive(true);
    GetPoint->setActive(look != Look::NotClaimed);
    Eff->setActive(look != Look::Claimed);
    AtlasManager::SetChildrenGray(*rewards_, look == Look::Claimed);
    showGrey(look == Look::Claimed);
}

void MilestoneRow::HideAllBgs() {
    for (Node* background : Bgs) background->setActive(false);
}

}  // namespace orb
