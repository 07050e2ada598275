// The Art card: a ray from the banner sweeps along each stroke, paint stays on the cells it passes, and afterwards a
// light wanders among the special balls until it picks one.
#pragma once

#include "cards/data/line_geometry.hpp"
#include "cards/effects/card_effect.hpp"

namespace orb {

// The paint on one cell. It stays until the driver takes it away.
class ArtEffect : public CardEffect {
public:
    static constexpr float hideTime = 4.333f, delayTime = 1.165f, lightTime = 0.5f;

    ArtEffect() : CardEffect("paint") {}

    // The `count`-th of the `max` cells of the `index`-th stroke.
    void setData(int x, int y, BallColor color, int index, int count, int max);

protected:
    void stageOver() override { revealAni(); }
};

// The ray. Its near end stays where the node is.
class ArtLine : public BoardEffect {
public:
    enum class State { Start, Move1, Move2, End };

    void setData(const ArtData& data, int index);

protected:
    void build() override;
    void stageOver() override;

private:
    void freshImage();
    void countSizeRotation();
    void countTweenData();
    void sweep(State state, Vec2 to, float seconds);
    Vec2 sizeToReach(Vec2 target) const;
    float angleToReach(Vec2 target) const;

    Node* rect = nullptr;
    Image* line = nullptr;
    Image* pt = nullptr;
    ArtData effData;
    State _state = State::Start;
    // A stroke across the middle column is swept in two parts, since the ray is shortest there.
    bool changeTween = false;
    float waitTime1 = 0, waitTime2 = 0;
    Vec2 endPos1{0}, endPos2{0};
};

class ArtLight : public CardEffect {
public:
    static constexpr float durationTime = 3;

    ArtLight() : CardEffect("art_light") {}

    void setData(std::vector<CellCoordinate> list, CellCoordinate tar);

protected:
    void update() override;
    void stageOver() override { randomPos(); }

private:
    void randomPos();

    std::vector<CellCoordinate> pos;
    CellCoordinate tarPos;
    float lastTime = 0;
    bool needChange = false;
};

}  // namespace orb
