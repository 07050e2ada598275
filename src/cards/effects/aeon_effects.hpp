// Aeon's great clock over the board, and the bombs that come out of it.
#pragma once

#include "cards/effects/card_effect.hpp"

namespace orb {

class AeonEffect : public CardEffect {
public:
    static constexpr float hideTime = 5, delayTime = 2.667f, rockTime = 1.5f, generateTime = 0.7f;

    AeonEffect() : CardEffect("aeon") {}

    void showAni(float time);

protected:
    void onRecover() override { cancelCalls(); }

private:
    void hideEff() { recoverEff(); }
};

// The picture of a new bomb ball on its way to its cell.
class AeonIcon : public BoardEffect {
public:
    void setData(const Node& startPos, const Cell& data);

protected:
    void build() override;

private:
    void freshIcon(BallColor color, SpecialEffect effect);

    Image* icon = nullptr;
};

}  // namespace orb
