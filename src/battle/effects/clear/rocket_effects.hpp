// A rocket ball flies to the common burst point and bursts; from there a line falls on each ball that it clears.
#pragma once

#include "battle/effects/board_effect.hpp"

namespace orb {

class RocketEffect : public BoardEffect {
public:
    static constexpr float moveTime = 0.2f;
    static constexpr float burstTime = 0.533f;

    void setData(const Cell& c, Vec2 endPos);

protected:
    void build() override;
    void stageOver() override;

private:
    enum class State { Move, Burst };

    SkeletonPlay* ani = nullptr;
    State _state = State::Move;
};

class RocketLine : public BoardEffect {
public:
    static constexpr float moveTime = 0.6f;

    void setData(float startX, float startY, const Cell& c);

protected:
    void build() override;
    void stageOver() override;

private:
    enum class State { Wait, Move };

    SkeletonPlay* ani = nullptr;
    State _state = State::Wait;
    Cell info;
};

}  // namespace orb
