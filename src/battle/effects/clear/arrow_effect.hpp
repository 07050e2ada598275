// An arrow ball that draws back, shoots off the board and removes its cleared balls as it passes them.
#pragma once

#include "battle/effects/board_effect.hpp"

namespace orb {

class Image;

class ArrowEffect : public BoardEffect {
public:
    static constexpr float stayTime = 0.2f;
    static constexpr float cellTime = 0.1f;

    void setData(const SpecialDisappear& data);
    // Right after `setData`, the whole life.
    float aniTime() const { return waitTime.left() + moveTime; }

protected:
    void build() override;
    void lateUpdate() override;
    void stageOver() override;

private:
    enum class State { Wait, Move };

    void removePassedBalls();

    SkeletonPlay* trail_ = nullptr;
    Image* icon = nullptr;
    State _state = State::Wait;
    float moveTime = 0;
    Vec2 exit_{0};
    Vec2 heading_{0};
    std::vector<Cell> ahead_;
};

}  // namespace orb
