// The effects that play one animation on one cell, or along the row or column of one.
#pragma once

#include "cards/effects/card_effect.hpp"

namespace orb {

// Prepared at a board position, and played later.
class CellEffect : public CardEffect {
public:
    void setData(Vec2 pos);
    void PlayEffect();

protected:
    CellEffect(std::string_view skeleton, float length) : CardEffect(skeleton), length_(length) {}

private:
    float length_;
};

class ThemperanceEffect : public CellEffect {
public:
    static constexpr float hideTime = 1.4f, aniTime = 1, delayTime = 1.6f, disTime = 0.65f;

    ThemperanceEffect() : CellEffect("temperance", aniTime) {}
};

class LoversEffect : public CellEffect {
public:
    static constexpr float hideTime = 1.5f, aniTime = 1, delayTime = 0.84f, disTime = 0.65f;

    LoversEffect() : CellEffect("lovers", aniTime) {}
};

class SunEffect : public CellEffect {
public:
    static constexpr float hideTime = 1.2f, aniTime = 1.1f, delayTime = 2, disTime = 0.65f;

    SunEffect() : CellEffect("sun", aniTime) {}
};

class MagicineEffect : public CellEffect {
public:
    static constexpr float hideTime = 1.5f, aniTime = 1, delayTime = 4, disTime = 0.65f;

    MagicineEffect() : CellEffect("magician", aniTime) {}
};

// A lantern that sinks onto its cell from high above.
class HermitEffect : public CardEffect {
public:
    static constexpr float hideTime = 5.3f, aniTime = 1.9f, delayTime = 3.53f, disTime = 1.4f;

    HermitEffect() : CardEffect("hermit") {}

    void setData(Vec2 pos);
    void PlayEffect();

private:
    Vec2 end{0};
};

// The beam of the scales, through the row or the column of the chosen ball.
class JusticeEffect : public CardEffect {
public:
    static constexpr float hideTime = 2.3f, delayTime = 3.7f, aniTime = 1.4f;

    JusticeEffect() : CardEffect("justice") {}

    void setTriggerData(const Cell& c, bool isHorizontal);
    void playEffect() { showAndResume(); }
};

// A sword that plunges into a ball and leaves it a blade ball.
class BladeEffect : public CardEffect {
public:
    static constexpr float hideTime = 6.333f, delayTime = 2, aniTime = 1.9f;

    BladeEffect() : CardEffect("blade") {}

    void setData(int x, int y);
};

// The bomb perk.
class BombEffect : public CardEffect {
public:
    static constexpr float aniTime = 0.767f;

    BombEffect() : CardEffect("bomb") {}

    void setData(const Cell& cell);
};

}  // namespace orb
