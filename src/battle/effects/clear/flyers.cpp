/*
 * Sends a spark or a ball's picture from one world point to another. The spark flies at once and
 * ends with the base class's `stageOver`; the energy ball first stands for a moment, and its
 * `stageOver` then turns it into a trail, moves it and finally calls `arrived`.
 */
#include "battle/effects/clear/flyers.hpp"

#include "battle/board/ball_look.hpp"
#include "battle/effects/effect_helpers.hpp"
#include "engine/timing/tween.hpp"
#include "engine/ui/image.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {
namespace {

// This offset turns the top of the node towards the target.
constexpr float headFirst = 360;
constexpr Vec2 energyIconSize{56, 56};

BallColor sideColor(bool isBlue) {
    return isBlue ? BallColor::blue : BallColor::red;
}

}  // namespace

void AddScoreEff::build() {
    ani = &addSkeleton("ani", "effect/Board/flyer/score_SkeletonData");
}

void AddScoreEff::setData(float startX, float startY, float endX, float endY, bool isBlue) {
    setActive(true);
    ani->Play(colorClip("", sideColor(isBlue), ColorWords::English));
    node().setWorldPosition({startX, startY});
    node().rotation = pointingAngle({startX, startY}, {endX, endY}, headFirst);
    tween::moveWorld(node(), {endX, endY}, moveTime);
    countDown(moveTime);
}

void AddEnergyEff::build() {
    curAni = &addSkeleton("curAni", "effect/Board/flyer/energy_SkeletonData");
    icon = &node().addChild("icon", Vec2(0), energyIconSize).add<Image>();
    node().ignoresInput = true;
}

void AddEnergyEff::setData(float startX, float startY, bool isBlue, float endX, float endY, bool guide) {
    setSingleUse(guide);
    setActive(true);
    color_ = sideColor(isBlue);
    endPos = {endX, endY};
    node().setWorldPosition({startX, startY});
    // A reused object still has the angle of its last flight, and the ball must stand upright
    // while it waits.
    node().rotation = 0;
    curAni->Play(colorClip("xuli_", color_, ColorWords::Pinyin));
    icon->sprite = AtlasManager::Instance()->GetBallSprite(ballSpriteName(color_));
    icon->setActive(true);
    _state = State::Wait;
    countDown(stayTime);
}

void AddEnergyEff::stageOver() {
    if (_state == State::Move) {
        // The effect has already left when `arrived` runs.
        recoverEff();
        arrived();
        return;
    }
    _state = State::Move;
    // From here on the trail alone is seen, turned from where the node stands now towards
    // `endPos`.
    icon->setActive(false);
    node().rotation = pointingAngle(node().worldPosition(), endPos, headFirst);
    tween::moveWorld(node(), endPos, aniTime);
    curAni->Play(colorClip("tuowei_", color_, ColorWords::Pinyin));
    countDown(aniTime);
}

}  // namespace orb
