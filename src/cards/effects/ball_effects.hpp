// The effects that are made for one ball and travel with it or to it: the Moon's tide, the Emperor's soldier, the
// Wand's wreath and the Hierophant's blessing.
#pragma once

#include "cards/data/chain_geometry.hpp"
#include "cards/effects/card_effect.hpp"

namespace orb {

class GameBall;

class MoonEffect : public CardEffect {
public:
    static constexpr float aniTime = 1, delayTime = 2, disTime = 0.2f;

    MoonEffect() : CardEffect("moon") {}

    void PlayEffect() { showAndPlay(); }
};

// A soldier who appears behind his ball and pushes it.
class EmperorEffect : public CardEffect {
public:
    static constexpr float delayTime = 0.6f, bornTime = 0.16f, moveTime = 0.6f;
    enum class State { Wait, Born, Move, End };

    EmperorEffect() : CardEffect("soldier") {}

    void setData(const SourceCellAndChangeCellAfterUseProp& data);
    void PlayEffect();

protected:
    void stageOver() override;

private:
    enum class Dir { Up = 1, Down, Left, Right };

    State _state = State::Wait;
    Dir dir = Dir::Up;
};

class LeangleEffect : public CardEffect {
public:
    static constexpr float stopTime = 3, delayTime = 0.75f, waitTime = 2.25f;

    LeangleEffect() : CardEffect("wand") {}
};

// The leaves that sprout on the Wand's banner, in the colour whose turn it is.
class LeangleLeaf : public CardEffect {
public:
    LeangleLeaf() : CardEffect("wand_leaf") {}

    void playAni(std::string_view aniName);
};

// A spark that hops from one link of the chain to the next, and turns the ball there.
class HierophantEffect : public CardEffect {
public:
    static constexpr float hideTime = 4.68f, aniTime = 0.8f, delayTime = 1.5f, disTime = 0.1f;
    enum class State { Wait, End };

    HierophantEffect() : CardEffect("hierophant") {}

    void setData(const HierophantData& link, GameBall& target);

protected:
    void stageOver() override;

private:
    HierophantData data;
    Handle<GameBall> ball;
    State _state = State::Wait;
};

}  // namespace orb
