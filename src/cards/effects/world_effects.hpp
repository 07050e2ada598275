// The World's planets: on their way from the banner to the board, and as the look of a world ball.
#pragma once

#include "cards/effects/card_effect.hpp"

namespace orb {

class WorldEffect : public CardEffect {
public:
    static constexpr float hideTime = 4, delayTime1 = 3, delayTime2 = 3.0667f, delayTime3 = 3.1667f, waitTime = 1,
                           disTime = 0.5f;
    enum class State { Start, Show, Move };

    WorldEffect() : CardEffect("planet") {}

    // The `index`-th planet, counted from 0, starts at the world position `startPos`.
    void setData(int index, Vec2 startPos, const Cell& tar);

protected:
    void stageOver() override;

private:
    int count = 0;
    State _state = State::Start;
    int tarX = 0, tarY = 0;
};

class WorldIcon : public BoardEffect {
public:
    // Planets are numbered from 1. Any number gives some planet.
    void setData(int index);
    void showEncircle();

protected:
    void build() override;

private:
    SkeletonPlay* icon = nullptr;
    SkeletonPlay* eff = nullptr;
};

}  // namespace orb
