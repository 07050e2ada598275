// Effects that stay on one cell and remove nothing: a burst frame's blast, the hammer and the glow behind a ball.
#pragma once

#include "battle/effects/board_effect.hpp"

namespace orb {

struct BurstData;

// The outer ring shows later than the inner, and both end together.
class BurstEffect : public BoardEffect {
public:
    static constexpr float aniTime = 0.167f;
    static constexpr float ringTime = 0.25f;
    static constexpr float hideTime = 0.667f;

    void setData(const BurstData& data);

protected:
    void build() override;
    void stageOver() override;

private:
    enum class State { Wait, End };

    float delay() const { return aniTime + static_cast<float>(index) * ringTime; }

    SkeletonPlay* ani = nullptr;
    State _state = State::Wait;
    int index = 0;
};

class HummerEffect : public BoardEffect {
public:
    static constexpr float aniTime = 1.333f;

    void setData(CellCoordinate cell);

protected:
    void build() override;

private:
    SkeletonPlay* ani = nullptr;
};

class HighlightEffect : public BoardEffect {
public:
    // Without a time it stays until `hideEff`.
    void setData(float time) { countDown(time); }
    void hideEff() { recoverEff(); }

protected:
    void build() override;
};

}  // namespace orb
