// One wheel of the Wheel of Fortune: it opens over a ring of balls, makes a quarter turn with them and closes.
#pragma once

#include "battle/effects/board_effect.hpp"

namespace orb {

class WheelEffect : public BoardEffect {
public:
    static constexpr float hideTime = 5, scaleTime = 0.2f, aniTime = 0.75f;
    enum class State { Show, Rotate, Hide };

    // Judged by the first move and the one that follows it round the ring.
    static bool checkClockwise(const std::vector<mapMove>& cells);

    // The moves form a ring.
    void setData(const std::vector<mapMove>& cells);

protected:
    void build() override;
    void stageOver() override;

private:
    Node* icon = nullptr;
    bool isClockwise = false;
    State _state = State::Show;
};

}  // namespace orb
