// What the animated effects of the cards share: one skeleton, and the two ways in which they start. Most are prepared
// hidden and held on their first frame when the card is played, and shown when the banner reaches its cue.
//
// Their durations are in seconds. `delayTime` runs from the card to the start of its objects, `hideTime` to the hiding
// of its banner, `aniTime` is the length of the animation and `disTime` that of a move or of one step of a stagger.
#pragma once

#include "battle/effects/board_effect.hpp"

namespace orb {

class Image;

// The path of one of the skeletons in effect/Board/skill.
std::string skillSkeleton(std::string_view name);

// Gives the image the look that a ball of this content has.
void drawBall(Image& icon, const Cell& cell);

class CardEffect : public BoardEffect {
protected:
    explicit CardEffect(std::string_view skeleton) : skeleton_(skeleton) {}

    void build() override;

    // Shows the object and lets its held animation run on.
    void showAndResume();
    // Shows the object and plays the starting animation from its start.
    void showAndPlay();
    // For an object that is already shown, and has waited with its animation held and hidden.
    void revealAni();

    SkeletonPlay* ani = nullptr;

private:
    std::string_view skeleton_;
};

// An effect that waits its turn unseen, plays once and leaves.
class StaggeredEffect : public CardEffect {
public:
    enum class State { Wait, Start };

protected:
    using CardEffect::CardEffect;

    void queue(float wait, float length);
    void stageOver() override;

private:
    State _state = State::Wait;
    float length_ = 0;
};

}  // namespace orb
