/*
 * Plays the clears of four special balls. Blade, cowboy and garren effects keep a copy of their
 * targets and hand it to the replay when their countdown ends, so the balls stay until then. The
 * world mark removes nothing: it flies to its target, shows a second clip there and leaves.
 */
#include "battle/effects/clear/special_clears.hpp"

#include <fmt/format.h>

#include "battle/effects/effect_helpers.hpp"
#include "battle/screen/game_core_view.hpp"
#include "engine/engine.hpp"
#include "engine/random.hpp"
#include "engine/timing/tween.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {

void BladeClearEffect::build() {
    ani = &addSkeleton("ani", "effect/Board/special/blade_SkeletonData");
}

void BladeClearEffect::setData(const Cell& c, std::vector<Cell> cells) {
    triger = c;
    disCells = std::move(cells);
    setActive(true);
    placeOn(c.coordinate());
    // The players' own colours never become blades.
    ani->Play(c.color < BallColor::green ? "" : colorClip("", c.color, ColorWords::English));
    countDown(aniTime);
}

void BladeClearEffect::stageOver() {
    // Blade and cowboy remove their balls before they leave, the garren effect after.
    GameCoreView::Instance()->replay().removeBladeEffBalls(disCells, triger);
    recoverEff();
}

void OrangeCowboy::build() {
    ani = &addSkeleton("ani", "effect/Board/special/note_SkeletonData");
}

// Only places the note and stores its target; `playEffect` must follow to show it and start its
// countdown.
void OrangeCowboy::setData(float startX, float startY, const Cell& end) {
    node().position = {startX, startY};
    scaleToBoard();
    endPos = end;
}

void OrangeCowboy::playEffect() {
    constexpr float oneCell = 100;
    setActive(true);
    // Each note picks its clip by chance, so the notes of one clear can differ.
    ani->Play(fmt::format("born_yinfu{}", engine().random().range(1, 3)));
    tween::jump(node(), cellPosition(endPos.coordinate()), oneCell, aniTime);
    countDown(aniTime);
}

void OrangeCowboy::stageOver() {
    GameCoreView::Instance()->replay().removeBallByCowBoyEff(endPos);
    recoverEff();
}

void GraeenClearEffect::build() {
    ani = &addSkeleton("ani", "effect/Board/special/garren_SkeletonData");
}

void GraeenClearEffect::setData(SpecialDisappear data, Vec2 pos) {
    _data = std::move(data);
    setActive(true);
    node().position = pos;
    ani->Play(colorClip("born_", drawnColor(_data.specialCell.color), ColorWords::English));
    countDown(aniTime);
}

void GraeenClearEffect::stageOver() {
    recoverEff();
    GameCoreView::Instance()->replay().removeGarrenBalls(_data);
}

void WorldClearEffect::build() {
    ani = &addSkeleton("ani", "effect/Board/special/world_mark_SkeletonData");
}

void WorldClearEffect::setData(int x, int y, const Cell& c) {
    const Vec2 tar = cellPosition(c.coordinate());
    setActive(true);
    placeOn({x, y});
    // Reads the node's position, so it has to come after `placeOn`.
    pointAt(tar);
    ani->Play("biaoji");
    tween::move(node(), tar, moveTime);
    _state = State::Start;
    countDown(moveTime);
}

void WorldClearEffect::stageOver() {
    // The mark lives 0.5 + 0.6 = 1.1 s in all, which is also the time that
    // `ClearEffView::clearWorldCells` waits before it removes the balls.
    if (_state == State::Show) return recoverEff();
    _state = State::Show;
    node().rotation = 0;
    ani->Play("heidong", true);
    countDown(stayTime);
}

}  // namespace orb
