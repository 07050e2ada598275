/*
 * Keeps a tutorial ball's cell and look, and moves its node to match. The cell changes at once
 * while the node follows by tween, so key() already gives the new place during a swap. Balls are
 * reused, and setData makes one ready for its next board.
 */
#include "battle/tutorial/guide_ball.hpp"

#include <fmt/format.h>

#include "battle/board/ball_look.hpp"
#include "battle/board/game_util.hpp"
#include "engine/log.hpp"
#include "engine/timing/tween.hpp"
#include "engine/ui/image.hpp"
#include "framework/events/event_dispatcher.hpp"
#include "framework/resources/atlas_manager.hpp"

namespace orb {
namespace {

constexpr Vec2 cellSize{100, 100};
constexpr float dimmedAlpha = 0.38f;
constexpr float dimTime = 0.35f;

}  // namespace

void GuideBall::build() {
    node().size = cellSize;
    icon = &node().addChild("icon", Vec2(0), cellSize).add<Image>();
}

void GuideBall::setData(const Cell& c) {
    _x = c.x;
    _y = c.y;
    _color = c.color;
    _specialEffects = c.specialEffects;
    node().setName(fmt::format("{0}_{1}", _x, _y));
    setActive(true);
    // A reused ball may still be moving, and that tween would pull it away from its new cell.
    tween::stop(node());
    freshPos();
    freshIcon();
}

void GuideBall::changePos(int x, int y) {
    _x = x;
    _y = y;
    tween::move(node(), GameUtil::countBallPos(key()), swapTime).then([this] { freshPos(); });
}

void GuideBall::dropFrom(int row) {
    // The landing height is read from the node, so setData must have placed the ball on its cell
    // first.
    const float restingY = node().position.y;
    node().position = GameUtil::countBallPos({_x, row});
    tween::moveY(node(), restingY, GameUtil::countBallTime(row, _y)).ease(Ease::OutCirc);
}

void GuideBall::setDimmed(bool dimmed) {
    tween::fade(icon->node(), dimmed ? dimmedAlpha : 1, dimTime);
}

void GuideBall::onPress(const PointerEvent&) {
    Log::info("GuideBall Sel");
    // The argument is the ball's own pointer, which the listener reads back as a GuideBall*.
    EventDispatcher::instance().DispatchEvent(EventDef::EVENT_GUIDE_BALL_SELECTED, {this});
}

void GuideBall::freshPos() {
    node().position = GameUtil::countBallPos(key());
}

void GuideBall::freshIcon() {
    icon->sprite = AtlasManager::Instance()->GetBallSprite(ballSpriteName(_color, _specialEffects));
}

}  // namespace orb
