// The Devil's chain, which grows link by link and stays, bubbling, until the driver takes it away.
#pragma once

#include "cards/data/chain_geometry.hpp"
#include "cards/effects/card_effect.hpp"

namespace orb {

class DevilEffect : public CardEffect {
public:
    static constexpr float hideTime = 4.5f, delayTime = 3, disTime = 0.6f, enterLoopTime = 0.8f;
    enum class State { Wait, Start, Loop };

    DevilEffect() : CardEffect("devil") {}

    void setData(const DevilData& data);
    void PlayEffect() { setActive(true); }

protected:
    void stageOver() override;

private:
    State _state = State::Wait;
};

class DevilBubble : public CardEffect {
public:
    DevilBubble() : CardEffect("devil_bubble") {}

    void setData(const DevilData& data);
    void PlayEffect() { setActive(true); }

protected:
    void stageOver() override { revealAni(); }
};

}  // namespace orb
