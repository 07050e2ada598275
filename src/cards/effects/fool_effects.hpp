// The Fool's snake: a head that crawls the path segment by segment, a body that fills in behind it under the balls, and
// marks under the balls of its colour.
#pragma once

#include <deque>

#include "cards/data/chain_geometry.hpp"
#include "cards/effects/card_effect.hpp"

namespace orb {

class FoolEffect : public CardEffect {
public:
    static constexpr float gridTime = 0.2f;

    FoolEffect() : CardEffect("snake") {}

    void setData(const std::vector<FoolData>& fools);

protected:
    void stageOver() override { GetCurData(); }

private:
    void GetCurData();
    void changeDir(FoolData::Dir dir);

    std::deque<FoolData> steps;
};

class FoolLine : public BoardEffect {
public:
    // Returns the segment's length in cells.
    int setData(const FoolData& data, BallColor color, int index);
    void changeToStart();
    int index() const { return _index; }

protected:
    void build() override;

private:
    Image* icon = nullptr;
    Image* bend_ = nullptr;  // rounds the corner where the segment starts
    int _index = 0;
    int count = 0;
};

class FoolBg : public BoardEffect {
public:
    void setData(const Cell& c, BallColor co);

protected:
    void build() override;

private:
    Image* icon = nullptr;
};

}  // namespace orb
