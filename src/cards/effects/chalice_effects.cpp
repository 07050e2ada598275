#include "cards/effects/chalice_effects.hpp"

#include "battle/effects/effect_helpers.hpp"
#include "engine/timing/tween.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {
namespace {

// The Chalice pours the four colours that belong to neither player, and shows any other as orange.
std::string chaliceClip(std::string_view prefix, BallColor color) {
    const bool poured = color >= BallColor::green && color <= BallColor::yellow;
    return colorClip(prefix, poured ? color : BallColor::orange, ColorWords::Pinyin);
}

}  // namespace

void ChaliceEffect::setData(BallColor color) {
    setActive(true);
    changeColor(color);
}

void ChaliceEffect::changeColor(BallColor color) {
    ani->Play(chaliceClip("guang_", color), true);
}

void ChaliceLine::setData(int x, int startY, BallColor color) {
    constexpr float top = 800;
    scaleToBoard();
    placeOn({x, startY});
    ani->Play(chaliceClip("guanghui_", color), true);
    const Vec2 endPos{node().position.x, top};
    // At an even pace: each ball that the beam passes takes its new colour at a time set for one.
    tween::move(node(), endPos, ChaliceEffect::lineTime).ease(Ease::Linear).then([this] { recoverEff(); });
}

}  // namespace orb
