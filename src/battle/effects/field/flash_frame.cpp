/*
 * Shows a frame with two labels: the resting score, which counts to each new value, and the
 * payout, which replaces it while it rises. The score field changes at once and the label follows
 * later. The payout's countdown ends in stageOver, which resets both labels and the clip.
 */
#include "battle/effects/field/flash_frame.hpp"

#include "engine/timing/tween.hpp"
#include "engine/ui/text.hpp"
#include "framework/text/text_format.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {
namespace {

constexpr int lowestScore = 6;
constexpr float countTime = 0.2f;
constexpr float payoutRise = 50;
constexpr Vec2 labelPos{0, -40};

}  // namespace

void FlashFrame::build() {
    ani = &addSkeleton("ani", "effect/Board/field/flash_frame_SkeletonData");
    const Color gold = Color::rgb(0xffd23f);
    scoreTxt = &node().addChild("scoreTxt", labelPos, {56, 34}).add<Text>("", TextStyle{.size = 25});
    addTxt = &node().addChild("addTxt", labelPos).add<Text>("", TextStyle{.size = 52, .lowerColor = gold});
    setActive(false);
}

void FlashFrame::setData(const FieldCellInfo& cell) {
    take(cell);
    resetFrame();
}

void FlashFrame::changeData(const FieldCellInfo& cell) {
    // Taken before take() overwrites the score, as the count starts from it.
    const int oldScore = score;
    take(cell);
    restLabels();
    tween::count(*scoreTxt, oldScore, score, countTime,
                 [this](int shown) { scoreTxt->setText(groupThousands(shown)); });
}

void FlashFrame::playEffect() {
    // Only the field drops here; the label keeps its text for the payout. A label of 40 pays out
    // "+40", then the reset shows 6, and the next change counts from 6.
    score = lowestScore;
    addTxt->setText("+" + scoreTxt->text());
    addTxt->setActive(true);
    addTxt->node().position = labelPos;
    // Rises from -40 to 10 in the same time as the countdown below.
    tween::moveY(addTxt->node(), labelPos.y + payoutRise, aniTime);
    scoreTxt->setActive(false);
    ani->Play("born");
    countDown(aniTime);
}

void FlashFrame::take(const FieldCellInfo& cell) {
    score = cell.extraParam;
    setActive(true);
    placeOn(cell.cell.coordinate());
    scaleToBoard();
}

void FlashFrame::resetFrame() {
    // A count still running would overwrite the number set next.
    tween::stop(*scoreTxt);
    scoreTxt->setNumber(score);
    restLabels();
    ani->PlayOriginal();
}

void FlashFrame::restLabels() {
    addTxt->setActive(false);
    scoreTxt->setActive(true);
}

}  // namespace orb
