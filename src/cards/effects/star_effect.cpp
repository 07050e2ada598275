/*
 * Holds a star at a world position, then sends it to a local one.
 */
#include "cards/effects/star_effect.hpp"

#include "battle/effects/effect_helpers.hpp"
#include "engine/timing/tween.hpp"

namespace orb {

void StarEffect::setData(Vec2 start, Vec2 e, bool guide) {
    setSingleUse(guide);
    end = e;
    node().setWorldPosition(start);
    scaleToBoard();
    hold(*ani);
}

void StarEffect::PlayEffect() {
    showAndResume();
    // Must come before the move, while the node is still at its start.
    pointAt(end);
    tween::move(node(), end, disTime);
    countDown(aniTime, Until::BelowZero);
}

}  // namespace orb
