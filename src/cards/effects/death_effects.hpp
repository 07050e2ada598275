// Death marks its cells, and a ghost rises from each and drifts up to the banner.
#pragma once

#include "cards/effects/card_effect.hpp"

namespace orb {

class DeathEffect : public CardEffect {
public:
    static constexpr float aniTime = 7.4f, delayTime = 1.6f;

    DeathEffect() : CardEffect("death") {}

    void setData(int posX, int posY);
    void playEffect() { showAndResume(); }
};

// The ghosts of the left and right columns drift towards the middle.
class DeathGhost : public BoardEffect {
public:
    static constexpr float bornTime = 5.3f;

    void setData(int posX, int posY);
    void playEffect();

protected:
    void build() override;
    void onRecover() override;

private:
    SkeletonPlay* aniL = nullptr;
    SkeletonPlay* aniM = nullptr;
    SkeletonPlay* aniR = nullptr;
    SkeletonPlay* curAni = nullptr;
};

}  // namespace orb
