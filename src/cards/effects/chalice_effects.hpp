// The Chalice: a glow around each ball that it will change, and a fountain that runs up each of their columns.
#pragma once

#include "cards/effects/card_effect.hpp"

namespace orb {

// Part of a ball.
class ChaliceEffect : public CardEffect {
public:
    static constexpr float delayTime = 2.5f, hideTime = 10, lineTime = 1, aniTime = 0.567f;

    ChaliceEffect() : CardEffect("chalice_glow") {}

    void setData(BallColor color);
    void changeColor(BallColor color);
};

class ChaliceLine : public CardEffect {
public:
    ChaliceLine() : CardEffect("chalice_beam") {}

    void setData(int x, int startY, BallColor color);
};

}  // namespace orb
