/*
 * Gives each effect a start delay worked out from its index, so that separate objects play as one
 * sequence without calling each other.
 */
#include "cards/effects/staggered_effects.hpp"

#include "battle/effects/effect_helpers.hpp"
#include "framework/utils/utils.hpp"

namespace orb {

void HangedmanPig::setData(int x, int num) {
    constexpr float height = 200;
    node().position = {cellPosition({x, 0}).x, height};
    queue(delayTime * num, aniTime);
}

void HangedmanEffect::setData(CellCoordinate pos, int hNum, int cNum) {
    placeOn(pos);
    scaleToBoard();
    // Cell 2 of pig 3 starts after 1.5 + 0.2 + 0.6 = 2.3 s.
    queue(showTime + disTime * cNum + HangedmanPig::delayTime * hNum, aniTime);
}

void PriestressEffect::setData(const Cell& c, int index) {
    placeOn(c.coordinate());
    scaleToBoard();
    // Includes lineTime, so the bloom starts just as the ray of the same index ends.
    queue(disTime * index + lineTime + delayTime, aniTime);
}

void PriestressLine::setData(const Cell& c, int index) {
    placeOn(c.coordinate());
    scaleToBoard();
    node().rotation = Utils::RandomRange(-20.f, 20.f);
    queue(PriestressEffect::disTime * index + PriestressEffect::delayTime, PriestressEffect::lineTime);
}

}  // namespace orb
