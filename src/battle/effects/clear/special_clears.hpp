// The clears of the blade, cowboy, garren and world balls, whose targets stay on the board until the effect is done.
#pragma once

#include "battle/effects/board_effect.hpp"

namespace orb {

class BladeClearEffect : public BoardEffect {
public:
    static constexpr float aniTime = 0.8335f;

    void setData(const Cell& c, std::vector<Cell> cells);

protected:
    void build() override;
    void stageOver() override;

private:
    SkeletonPlay* ani = nullptr;
    std::vector<Cell> disCells;
    Cell triger;
};

// One note of the cowboy's song, which jumps onto its target.
class OrangeCowboy : public BoardEffect {
public:
    static constexpr float aniTime = 0.633f;

    void setData(float startX, float startY, const Cell& end);
    void playEffect();

protected:
    void build() override;
    void stageOver() override;

private:
    SkeletonPlay* ani = nullptr;
    Cell endPos;
};

class GraeenClearEffect : public BoardEffect {
public:
    static constexpr float aniTime = 1.8f;

    void setData(SpecialDisappear data, Vec2 pos);

protected:
    void build() override;
    void stageOver() override;

private:
    SkeletonPlay* ani = nullptr;
    SpecialDisappear _data;
};

// The mark that a world ball sends to one target, where it opens into a black hole. The driver removes the balls.
class WorldClearEffect : public BoardEffect {
public:
    static constexpr float moveTime = 0.5f;
    static constexpr float stayTime = 0.6f;

    void setData(int x, int y, const Cell& c);

protected:
    void build() override;
    void stageOver() override;

private:
    enum class State { Start, Show };

    SkeletonPlay* ani = nullptr;
    State _state = State::Start;
};

}  // namespace orb
