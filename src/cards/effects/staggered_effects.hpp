// The effects that follow one another across the board: the Hanged Man's pigs and their bites, column by column, and
// the High Priestess's rays and their blooms, cell by cell.
#pragma once

#include "cards/effects/card_effect.hpp"

namespace orb {

class HangedmanPig : public StaggeredEffect {
public:
    static constexpr float aniTime = 2, delayTime = 0.2f;

    HangedmanPig() : StaggeredEffect("pig") {}

    // The `num`-th pig, over column `x`.
    void setData(int x, int num);
    void PlayEffect() { setActive(true); }
};

class HangedmanEffect : public StaggeredEffect {
public:
    static constexpr float hideTime = 1.2f, aniTime = 1.1f, delayTime = 1.75f, showTime = 1.5f, disTime = 0.1f;

    HangedmanEffect() : StaggeredEffect("hangedman") {}

    // The `cNum`-th cell of the `hNum`-th pig.
    void setData(CellCoordinate pos, int hNum, int cNum);
    void PlayEffect() { setActive(true); }
};

class PriestressEffect : public StaggeredEffect {
public:
    static constexpr float hideTime = 3.4f, aniTime = 1.1f, delayTime = 2, lineTime = 0.2f, disTime = 0.1f;

    PriestressEffect() : StaggeredEffect("priestess") {}

    void setData(const Cell& c, int index);
    void playEffect() { setActive(true); }
};

class PriestressLine : public StaggeredEffect {
public:
    PriestressLine() : StaggeredEffect("priestess_ray") {}

    void setData(const Cell& c, int index);
    void playEffect() { setActive(true); }
};

}  // namespace orb
