/*
 * Picks and plays the banner for the start of a turn. `showRound` compares the round with the last
 * one shown to choose a round, final-round or turn banner. Each choice ends in `show`, which
 * returns the duration so that the caller can wait it out.
 */
#include "battle/effects/round_tip.hpp"

#include <fmt/format.h>

#include "framework/visual/skeleton_play.hpp"

namespace orb {
namespace {

constexpr float bannerTime = 1.0f;
constexpr float finalBannerTime = 1.5f;

const char* whose(bool selfRound) {
    return selfRound ? "your" : "opponent's";
}

}  // namespace

void RoundTip::build() {
    ani = &addSkeleton("ani", "effect/Board/banner/round_SkeletonData");
    setActive(false);
}

float RoundTip::showRound(int num, int max, bool selfRound, bool isDraw) {
    // A draw shows the round banner again though the number is unchanged. Without one, with `max`
    // 5, the player's round 3 plays `yourturn_round3`, and a second call for 3 plays only a turn
    // banner.
    if (num == lastRound && !isDraw) return changeTurn(selfRound);
    lastRound = num;
    return num < max ? showNormalRound(num, selfRound) : showFinalRound(selfRound);
}

float RoundTip::changeTurn(bool selfRound) {
    return show(fmt::format("{0}turn", whose(selfRound)), bannerTime);
}

void RoundTip::reset() {
    lastRound = -1;
    recoverEff();
}

float RoundTip::showNormalRound(int num, bool selfRound) {
    return show(fmt::format("{0}turn_round{1}", whose(selfRound), num), bannerTime);
}

float RoundTip::showFinalRound(bool selfRound) {
    return show(fmt::format("finalround_{0}", selfRound ? "yt" : "ot"), finalBannerTime);
}

float RoundTip::show(std::string_view clip, float duration) {
    setActive(true);
    ani->Play(clip);
    countDown(duration);
    return duration;
}

}  // namespace orb
