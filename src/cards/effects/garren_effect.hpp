// A coin of the Pentacle card: it drops from the banner onto a ball, spins there and melts into it.
#pragma once

#include "cards/effects/card_effect.hpp"

namespace orb {

class GarrenEffect : public CardEffect {
public:
    static constexpr float hideTime = 6.667f, dropStartTime = 4.4f, dropTime = 0.5f, idleTime = 1, bornTime = 1.167f,
                           disTime = 0.195f;
    enum class State { Start, Drop, Idle, Born };

    GarrenEffect() : CardEffect("coin") {}

    // Both are world positions.
    void setData(Vec2 sPos, Vec2 ePos, BallColor color);

protected:
    void stageOver() override;

private:
    State _state = State::Start;
    BallColor co = BallColor::blue;
    Vec2 endP{0};
};

}  // namespace orb
