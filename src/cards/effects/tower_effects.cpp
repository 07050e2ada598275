/*
 * Shows towers, the ground under them and the lightning between them. The towers and the ground
 * share one duration. The lightning holds its clip for a delay and then replays it, in two stages
 * of stageOver.
 */
#include "cards/effects/tower_effects.hpp"

#include "battle/effects/effect_helpers.hpp"
#include "engine/ui/image.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {
namespace {

// There are no orange towers.
std::string towerClip(BallColor color, std::string_view suffix) {
    // Blue stands in for orange, for the towers and the lightning alike.
    return colorClip({}, color == BallColor::orange ? BallColor::blue : color, ColorWords::Pinyin, suffix);
}

}  // namespace

void TowerEffect::setData(const Cell& data, BallColor color) {
    placeOn(data.coordinate());
    scaleToBoard();
    hold(*ani, towerClip(color, "_idle"));
    countDown(aniTime);
}

void TowerLine::setData(const TowerData& data, BallColor color) {
    _state = State::Wait;
    // Just the length follows the distance between the towers; the thickness keeps the board's
    // scale.
    node().scale = {data.GetScale(boardScale()), boardScale()};
    node().rotation = data.isHorizontal() ? 180 : 90;
    node().position = data.GetPos(boardSide());
    hold(*ani, towerClip(color, "_born"));
    countDown(delayTime);
}

void TowerLine::stageOver() {
    // The first call starts the strike and the second recovers the effect.
    if (_state == State::End) return recoverEff();
    _state = State::End;
    ani->Replay();
    countDown(aniTime);
}

void TowerBgIcon::build() {
    node().spawn<Image>("icon", "other/skill_tower_ground");
}

void TowerBgIcon::setData(const Cell& c) {
    placeOn(c.coordinate());
    scaleToBoard();
    countDown(TowerEffect::aniTime);
}

}  // namespace orb
