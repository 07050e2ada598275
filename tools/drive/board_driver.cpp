/*
 * Turns board cells into screen points for Driver to tap or drag, and reads the balls and the
 * readiness for input back. Every function starts from shownBattle(), so a battle view that is not
 * running counts as none.
 */
#include "drive/board_driver.hpp"

#include "battle/board/game_util.hpp"
#include "battle/screen/game_core_view.hpp"
#include "battle/screen/turn_input.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"

namespace orb::drive {
namespace {

GameCoreView* shownBattle() {
    GameCoreView* view = GameCoreView::Instance();
    return view && view->running() ? view : nullptr;
}

Vec2 pointOf(CellCoordinate cell) {
    const GameCoreView* view = shownBattle();
    if (!view) throw DriveError("no board is on show");
    if (!view->board().contains(cell)) throw DriveError("the cell is off the board");
    const Vec2 point = view->board().node().toWorld()(GameUtil::countBallPos(cell));
    // Nothing under the point is accepted; only a hit outside the battle view counts as a cover.
    const Node* hit = engine().input().hit(point);
    if (hit && !hit->isWithin(view->node())) throw DriveError("the board is covered by " + hit->name());
    return point;
}

}  // namespace

void tapCell(Driver& driver, CellCoordinate cell) {
    driver.tapAt(pointOf(cell));
}

void swapCells(Driver& driver, CellCoordinate from, CellCoordinate to) {
    const Vec2 start = pointOf(from), end = pointOf(to);
    // From (2,3), cell (3,3) is at distance 1 and passes; (3,4) gives 2 and the same cell 0, and
    // both fail before the pointer goes down.
    if (std::abs(from.x - to.x) + std::abs(from.y - to.y) != 1) throw DriveError("the cells are not neighbours");
    driver.drag(start, end);
}

std::vector<Cell> cellsOnShow() {
    std::vector<Cell> cells;
    if (const GameCoreView* view = shownBattle()) {
        for (const GameBall* ball : view->board().balls()) cells.push_back(ball->data());
    }
    return cells;
}

bool playerMayMove() {
    const GameCoreView* view = shownBattle();
    return view && view->input().ready();
}

}  // namespace orb::drive
