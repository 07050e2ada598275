// The Tower card: towers rise on marked cells, and lightning jumps between those that share a row or a column.
#pragma once

#include "cards/data/line_geometry.hpp"
#include "cards/effects/card_effect.hpp"

namespace orb {

class TowerEffect : public CardEffect {
public:
    static constexpr float hideTime = 4.5f, aniTime = 3.53f, delayTime = 0.9f;

    TowerEffect() : CardEffect("tower") {}

    void setData(const Cell& data, BallColor color);
    void playEffect() { showAndResume(); }
};

class TowerLine : public CardEffect {
public:
    static constexpr float delayTime = 1.1f, aniTime = 2.4f;
    enum class State { Wait, End };

    TowerLine() : CardEffect("tower_line") {}

    void setData(const TowerData& data, BallColor color);
    void playEffect() { setActive(true); }

protected:
    void stageOver() override;

private:
    State _state = State::Wait;
};

// The ground under a tower.
class TowerBgIcon : public BoardEffect {
public:
    void setData(const Cell& c);
    void playEffect() { setActive(true); }

protected:
    void build() override;
};

}  // namespace orb
