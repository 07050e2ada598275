// The block of ice over a frozen ball. Every ball view carries one.
#pragma once

#include "battle/effects/board_effect.hpp"

namespace orb {

class GameBall;

class FrozenFrame : public BoardEffect {
public:
    static constexpr float removeTime = 1.0f;

    void setBall(GameBall& b) { _p = &b; }
    // Whole again.
    void reset();
    // The ice breaks; `removeTime` later the ball's `removeFrozen` is called.
    void playEffect();

protected:
    void build() override;
    void stageOver() override;

private:
    SkeletonPlay* ani = nullptr;
    GameBall* _p = nullptr;
};

}  // namespace orb
