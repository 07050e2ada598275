// Judgement's swords, which fly from the banner one after another, and the beams that shoot from them along their rows
// and columns once the last has struck. One class plays both parts.
#pragma once

#include "cards/effects/card_effect.hpp"

namespace orb {

class JudgementEffect : public CardEffect {
public:
    static constexpr float stopTime = 1.0667f, hideTime = 2, swordBornTime = 0.7f, swordMoveTime = 0.1f,
                           intervalTime = 0.08f, lightTime = 1, delayTime = 1;
    enum class State { Wait, SwordBorn, SwordMove, SwordWait, End };
    enum class Beam { Right, Left, Up, Down };

    JudgementEffect() : CardEffect("judgement") {}

    // The `count`-th sword, from the world position `start` to the local position `end`.
    void setSwordPos(Vec2 start, Vec2 end, int count);
    void setTotalSwordNum(int num) { total = num; }
    void setLightPos(Vec2 pos, Beam dir);
    void playEffect();

protected:
    void stageOver() override;

private:
    enum class Type { Sword, Beam };

    void enter(State state, float seconds);

    State _state = State::Wait;
    Type effType = Type::Sword;
    int swordCount = 0;
    int total = 0;
    Vec2 endPos{0};
};

}  // namespace orb
