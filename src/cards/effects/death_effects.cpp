/*
 * Places Death's marks and ghosts. Both start counting down in setData, so playEffect must follow
 * before the time is up.
 */
#include "cards/effects/death_effects.hpp"

#include "battle/effects/effect_helpers.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {

void DeathEffect::setData(int posX, int posY) {
    placeOn({posX, posY});
    scaleToBoard();
    hold(*ani);
    countDown(aniTime);
}

void DeathGhost::build() {
    aniL = &addSkeleton("aniL", skillSkeleton("ghost_left"));
    aniM = &addSkeleton("aniM", skillSkeleton("ghost_middle"));
    aniR = &addSkeleton("aniR", skillSkeleton("ghost_right"));
    // Hides the three ghosts, so that playEffect shows just the one that was chosen.
    onRecover();
}

void DeathGhost::setData(int posX, int posY) {
    constexpr int sideColumns = 3;
    placeOn({posX, posY});
    scaleToBoard();
    // On a board 8 wide, columns 0 to 2 take aniL, 3 and 4 aniM, and 5 to 7 aniR.
    curAni = posX < sideColumns ? aniL : posX < boardSide() - sideColumns ? aniM : aniR;
    countDown(bornTime);
}

void DeathGhost::playEffect() {
    setActive(true);
    curAni->setActive(true);
    curAni->PlayOriginal();
}

void DeathGhost::onRecover() {
    for (SkeletonPlay* ghost : {aniL, aniM, aniR}) ghost->setActive(false);
}

}  // namespace orb
