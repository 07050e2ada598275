// What a removed ball sends to the heads-up display: a spark to the score, and its own likeness to the energy bar.
// Both fly between world points.
#pragma once

#include "battle/effects/board_effect.hpp"
#include "engine/scene/callback.hpp"

namespace orb {

class Image;

class AddScoreEff : public BoardEffect {
public:
    static constexpr float moveTime = 0.533f;

    void setData(float startX, float startY, float endX, float endY, bool isBlue);

protected:
    void build() override;

private:
    SkeletonPlay* ani = nullptr;
};

class AddEnergyEff : public BoardEffect {
public:
    static constexpr float stayTime = 0.5f;
    static constexpr float aniTime = 0.5f;

    // The tutorial's copies (`guide`) destroy themselves on arrival.
    void setData(float startX, float startY, bool isBlue, float endX, float endY, bool guide);

    Callback<> arrived;

protected:
    void build() override;
    void stageOver() override;

private:
    enum class State { Wait, Move };

    SkeletonPlay* curAni = nullptr;
    Image* icon = nullptr;
    State _state = State::Wait;
    BallColor color_ = BallColor::blue;
    Vec2 endPos{0};
};

}  // namespace orb
