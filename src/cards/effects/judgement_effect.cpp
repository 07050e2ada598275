/*
 * Plays swords and beams through one state machine. A sword goes through all five states, while a
 * beam skips from Wait straight to End. setTotalSwordNum must be called before a sword lands,
 * because its last wait depends on the total.
 */
#include "cards/effects/judgement_effect.hpp"

#include "battle/effects/effect_helpers.hpp"
#include "cards/effects/card_eff_view.hpp"
#include "engine/timing/tween.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {

void JudgementEffect::setSwordPos(Vec2 start, Vec2 end, int count) {
    effType = Type::Sword;
    swordCount = count;
    endPos = end;
    node().moveToLast();
    node().setWorldPosition(start);
    scaleToBoard();
    // Needs the start position and the scale already set, since the angle runs from the node to
    // its target.
    pointAt(endPos);
    hold(*ani, "born");
    enter(State::Wait, intervalTime * count);
}

void JudgementEffect::setLightPos(Vec2 pos, Beam dir) {
    // Indexed by Beam, so the order must stay Right, Left, Up, Down.
    constexpr float angles[] = {-90, 90, 0, 180};
    effType = Type::Beam;
    node().moveToFirst();
    node().position = pos;
    node().rotation = angles[static_cast<int>(dir)];
    scaleToBoard();
    hold(*ani, "texiao");
    enter(State::Wait, intervalTime);
}

void JudgementEffect::playEffect() {
    setActive(true);
    ani->setActive(false);
}

void JudgementEffect::enter(State state, float seconds) {
    _state = state;
    countDown(seconds);
}

void JudgementEffect::stageOver() {
    switch (_state) {
        case State::Wait:
            revealAni();
            return effType == Type::Sword ? enter(State::SwordBorn, swordBornTime) : enter(State::End, lightTime);
        case State::SwordBorn:
            ani->Stop();
            tween::move(node(), endPos, swordMoveTime);
            return enter(State::SwordMove, swordMoveTime);
        case State::SwordMove:
            // Evens out the staggered starts: of 5 swords, number 2 waits 0.16 s at first and 0.24
            // s here, so all replay together.
            enter(State::SwordWait, intervalTime * (total - swordCount));
            return CardEffView::Instance()->countJudgeSword();
        case State::SwordWait: ani->Replay(); return enter(State::End, lightTime);
        case State::End: return recoverEff();
    }
}

}  // namespace orb
