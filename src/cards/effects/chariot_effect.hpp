// A chariot that rears on its cell and then runs off the side of the board.
#pragma once

#include "cards/effects/card_effect.hpp"
#include "online/requests/card_records.hpp"

namespace orb {

class ChariotEffect : public CardEffect {
public:
    static constexpr float hideTime = 1.9f, stayTime = 1.1f, delayTime = 1.1f;
    enum class State { Wait, Move };

    ChariotEffect() : CardEffect("chariot") {}

    void setData(const Chariot& data);
    void playEffect() { showAndResume(); }

protected:
    void stageOver() override;

private:
    bool isLeft = false;
    State _state = State::Wait;
    float moveTime = 0;
};

}  // namespace orb
