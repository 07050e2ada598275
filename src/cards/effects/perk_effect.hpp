// The show of a perk that has no other: its picture leaps from its owner's slot onto the board and winds up there until
// the cascade begins.
#pragma once

#include "cards/effects/card_effect.hpp"

namespace orb {

class PerkEffect : public CardEffect {
public:
    PerkEffect() : CardEffect("perk") {}

    // It lasts `seconds`, the flight included.
    void setData(int id, Vec2 from, Vec2 to, float seconds);

protected:
    void build() override;

private:
    Image* icon = nullptr;
};

}  // namespace orb
