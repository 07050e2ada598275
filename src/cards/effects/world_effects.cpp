/*
 * Takes a planet to its cell through timed stages. setData places the node, hides the picture and
 * starts the first countdown; stageOver then makes it pop up, sends it to the cell and gives it
 * back, starting a new countdown at each stage but the last. WorldIcon shares planetClip, so a
 * number looks the same in flight and on a ball.
 */
#include "cards/effects/world_effects.hpp"

#include <fmt/core.h>

#include "battle/effects/effect_helpers.hpp"
#include "engine/timing/tween.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {
namespace {

std::string planetClip(int number) {
    constexpr int planetLooks = 4;
    // The looks repeat after four: 4 gives xingqiu4, 5 gives xingqiu1, and 0 or less counts as 1.
    return fmt::format("xingqiu{}", std::max(number - 1, 0) % planetLooks + 1);
}

}  // namespace

void WorldEffect::setData(int index, Vec2 startPos, const Cell& tar) {
    tarX = tar.x;
    tarY = tar.y;
    count = index + 1;
    _state = State::Start;
    ani->setActive(false);
    setActive(true);
    node().setWorldPosition(startPos);
    // Staggers the planets: index 0 waits 3 s, index 1 3.0667 s and later ones 3.1667 s.
    countDown(count == 1 ? delayTime1 : count == 2 ? delayTime2 : delayTime3);
}

void WorldEffect::stageOver() {
    switch (_state) {
        case State::Start:
            _state = State::Show;
            ani->setActive(true);
            ani->Play(planetClip(count), true);
            ani->node().scale = Vec2(0);
            tween::scale(ani->node(), Vec2(1), disTime).ease(Ease::OutBack);
            return countDown(waitTime);
        case State::Show:
            _state = State::Move;
            tween::move(node(), cellPosition({tarX, tarY}), disTime);
            return countDown(disTime);
        case State::Move: return recoverEff();
    }
}

void WorldIcon::build() {
    icon = &addSkeleton("icon", skillSkeleton("planet"));
    eff = &addSkeleton("eff", skillSkeleton("planet_aura"));
}

void WorldIcon::setData(int index) {
    setActive(true);
    icon->Play(planetClip(index), true);
    eff->PlayOriginal();
}

void WorldIcon::showEncircle() {
    eff->Play("huanrao", true);
}

}  // namespace orb
