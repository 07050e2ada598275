// The one golden frame of the flash-frame rule. Its score grows from result to result until a wave clears its cell.
#pragma once

#include "battle/effects/board_effect.hpp"

namespace orb {

class Text;

class FlashFrame : public BoardEffect {
public:
    static constexpr float aniTime = 0.667f;

    void setData(const FieldCellInfo& cell);
    // Moves the frame and counts its label to the new score.
    void changeData(const FieldCellInfo& cell);
    // The payout. The frame then starts again from its lowest score.
    void playEffect();

protected:
    void build() override;
    void stageOver() override { resetFrame(); }

private:
    void take(const FieldCellInfo& cell);
    void resetFrame();
    void restLabels();

    SkeletonPlay* ani = nullptr;
    Text* scoreTxt = nullptr;
    Text* addTxt = nullptr;
    int score = 0;
};

}  // namespace orb
