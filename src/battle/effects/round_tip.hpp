// The banner that crosses the board before each turn: a new round, the final round, or the turn passing.
#pragma once

#include "battle/effects/board_effect.hpp"

namespace orb {

class RoundTip : public BoardEffect {
public:
    // Both return the seconds for which the banner shows.
    float showRound(int num, int max, bool selfRound, bool isDraw);
    float changeTurn(bool selfRound);

    // Hides the banner and forgets the last round, so that a new match opens with its round banner.
    void reset();

protected:
    void build() override;

private:
    float showNormalRound(int num, bool selfRound);
    float showFinalRound(bool selfRound);
    float show(std::string_view clip, float duration);

    SkeletonPlay* ani = nullptr;
    int lastRound = -1;
};

}  // namespace orb
