/*
 * Runs three timed visuals: a mark that appears on a cell, a ray that stretches and turns about a
 * fixed node, and a light that jumps between cells before settling. Each setData stores what it
 * needs and starts a countdown, and stageOver carries the effect on from there. The mark and the
 * ray use the same delay and stroke time, which keeps the paint in step with the sweep.
 */
#include "cards/effects/art_effects.hpp"

#include <cmath>

#include <fmt/core.h>

#include "battle/effects/effect_helpers.hpp"
#include "engine/timing/tween.hpp"
#include "engine/ui/image.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/utils/utils.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {

void ArtEffect::setData(int x, int y, BallColor color, int index, int count, int max) {
    setActive(true);
    placeOn({x, y});
    ani->Play(colorClip("guangban_", drawnColor(color), ColorWords::English), true);
    ani->setActive(false);
    // The wait is the common delay, one lightTime for each earlier stroke, and this cell's share
    // of its own. With index 1, count 2 and max 4 that is 1.165 + 0.5 + 0.25 = 1.915 seconds.
    countDown(delayTime + lightTime * index + lightTime * count / max);
}

void ArtLine::build() {
    rect = &node().addChild("line");
    rect->pivot = {0.5f, 1};
    line = &rect->add<Image>();
    Node& tip = rect->addChild("pt", Vec2(0), Vec2(130));
    tip.anchor = Vec2(0.5f, 0);
    pt = &tip.add<Image>();
}

void ArtLine::setData(const ArtData& data, int index) {
    effData = data;
    _state = State::Start;
    setActive(true);
    tween::stop(*rect);
    rect->setActive(false);
    freshImage();
    countSizeRotation();
    countTweenData();
    countDown(ArtEffect::delayTime + ArtEffect::lightTime * index);
}

void ArtLine::freshImage() {
    const int color = static_cast<int>(drawnColor(effData.color));
    line->sprite = AtlasManager::Instance()->GetArtSprite(fmt::format("{}_l", color));
    pt->sprite = AtlasManager::Instance()->GetArtSprite(fmt::format("{}_p", color));
}

void ArtLine::countSizeRotation() {
    const Vec2 start = cellPosition({effData.startX, effData.startY});
    node().rotation = angleToReach(start);
    rect->size = sizeToReach(start);
}

void ArtLine::countTweenData() {
    const int half = boardSide() / 2;
    changeTween = !effData.isVertical() && !effData.isSameSide(boardSide());
    endPos2 = cellPosition({effData.endX, effData.endY});
    endPos1 = changeTween ? cellPosition({half, effData.endY}) : endPos2;
    waitTime1 = ArtEffect::lightTime;
    // The first part gets time in proportion to its columns. On a side of 9, half is 4, so a
    // stroke from x 1 to 7 spends 0.5 * 3 / 6 = 0.25 seconds on it and the rest on the second. The
    // divisor is not zero, as changeTween rules out vertical strokes.
    if (changeTween) waitTime1 = waitTime1 * std::abs(effData.startX - half) / std::abs(effData.startX - effData.endX);
    waitTime2 = ArtEffect::lightTime - waitTime1;
}

Vec2 ArtLine::sizeToReach(Vec2 target) const {
    constexpr float width = 59;
    return {width, glm::distance(node().position, target)};
}

// Between -180 and 180, so that a sweep past straight down does not go the long way round.
float ArtLine::angleToReach(Vec2 target) const {
    return std::remainder(pointingAngle(node().position, target, 180), 360.f);
}

void ArtLine::sweep(State state, Vec2 to, float seconds) {
    _state = state;
    rect->setActive(true);
    tween::resize(*rect, sizeToReach(to), seconds);
    tween::rotate(node(), angleToReach(to), seconds);
    countDown(seconds);
}

void ArtLine::stageOver() {
    // The order is Start, Move1, Move2 only when changeTween is set, then End. The zero countdown
    // leaves the recovery to one more call of stageOver.
    if (_state == State::Start) return sweep(State::Move1, endPos1, waitTime1);
    if (_state == State::Move1 && changeTween) return sweep(State::Move2, endPos2, waitTime2);
    if (_state == State::End) return recoverEff();
    _state = State::End;
    countDown(0);
}

void ArtLight::setData(std::vector<CellCoordinate> list, CellCoordinate tar) {
    pos = std::move(list);
    // randomPos draws an index up to size minus 1, so the list must hold at least one cell.
    if (pos.empty()) pos.push_back(tar);
    tarPos = tar;
    lastTime = 0;
    needChange = true;
    randomPos();
    showAndPlay();
}

void ArtLight::randomPos() {
    placeOn(pos[Utils::RandomRange(0, static_cast<int>(pos.size()) - 1)]);
    countDown(Utils::RandomRange(0.2f, 0.4f));
}

void ArtLight::update() {
    constexpr float wanderTime = 2;
    lastTime += Time::delta();
    if (lastTime <= wanderTime) return CardEffect::update();
    // The exchange clears needChange, so the light is put on its target once, on the first update
    // past wanderTime, and rests there until durationTime has passed.
    if (std::exchange(needChange, false)) placeOn(tarPos);
    if (lastTime > durationTime) recoverEff();
}

}  // namespace orb
