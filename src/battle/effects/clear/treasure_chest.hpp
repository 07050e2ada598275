// A cleared treasure box: it grows on its way to the front of the board, where it opens.
#pragma once

#include "battle/effects/board_effect.hpp"

namespace orb {

class TreasureChest : public BoardEffect {
public:
    static constexpr float moveTime = 0.5f;
    static constexpr float aniTime = 2.2f;

    void setData(CellCoordinate pos);
    // To a world point.
    void playEffect(Vec2 dest);

protected:
    void build() override;
    void stageOver() override;

private:
    enum class State { Wait, Move, End };

    SkeletonPlay* ani = nullptr;
    SkeletonPlay* txt = nullptr;
    State _state = State::Wait;
};

}  // namespace orb
