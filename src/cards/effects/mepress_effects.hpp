// The Empress's runs: in each row a flower opens where the run starts, and shoots the new ball to its column.
#pragma once

#include "cards/effects/card_effect.hpp"

namespace orb {

class Text;

class MepressEffect : public CardEffect {
public:
    static constexpr float hideTime = 6.667f, aniTime = 4.6f, delayTime = 1;

    MepressEffect() : CardEffect("empress") {}

    void setData(int startX, int endX, int posY);
    void playEffect() { showAndResume(); }
};

// The picture of the new ball.
class MepressIcon : public BoardEffect {
public:
    static constexpr float bornTime = 1.7f, outTime = 0.1333f, inTime = 0.1667f, hideTime = 2.6f, delayTime = 2;
    enum class State { Born, Out, In, Hide };

    void setData(int startX, const Cell& cell);
    void playEffect();

protected:
    void build() override;
    void stageOver() override;

private:
    void freshIcon(const Cell& cell);

    Image* icon = nullptr;
    Text* ptExtra = nullptr;
    State _state = State::Born;
    bool isLeft = false;
    int endX = 0;
};

}  // namespace orb
