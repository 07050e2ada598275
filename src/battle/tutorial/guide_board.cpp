/*
 * Fills the tutorial's board from a list of cells and makes the change look like a fall. The balls
 * form a pool that only grows: dict holds the current board's, taken from the front, and the rest
 * wait hidden or serve as specials. Which balls are still active tells the next board where its
 * gaps are.
 */
#include "battle/tutorial/guide_board.hpp"

#include <algorithm>

#include "battle/board/global_def.hpp"
#include "engine/timing/tween.hpp"

namespace orb {

void GuideBoard::AddBallToBoard(const std::vector<Cell>& cells) {
    std::vector<std::vector<int>> rowsLeft;
    // Read before clearGuideBalls, which hides the balls that this counts.
    for (int x = 0; x < GlobalDef::COLUM_COUNT; ++x) rowsLeft.push_back(rowsLeftIn(x));

    clearGuideBalls();
    for (const Cell& cell : cells) {
        GuideBall& ball = dict.size() < balls.size() ? *balls[dict.size()] : addBall();
        dict.push_back(&ball);
        ball.setData(cell);

        const std::vector<int>& rows = rowsLeft[cell.x];
        // With balls left in rows 0, 1, 4, 5 and 6 of 7, the index is y - 2. Row 3 is filled from
        // row 1, row 4 stays where it is, and row 0 gets index -2, so it falls in from above the
        // board.
        const int index = cell.y - (GlobalDef::ROW_COUNT - static_cast<int>(rows.size()));
        const int from = index < 0 ? index : rows[index];
        if (from < cell.y) ball.dropFrom(from);
    }
}

void GuideBoard::addSpecial(const Cell& cell) {
    GuideBall& ball = addBall();
    ball.setData(cell);
    ball.node().scale = Vec2(0);
    tween::scale(ball.node(), Vec2(1), 0.45f).ease(Ease::OutBack);
}

GuideBall* GuideBoard::GetBall(CellCoordinate cell) const {
    const auto found = std::ranges::find(dict, cell, &GuideBall::key);
    return found == dict.end() ? nullptr : *found;
}

void GuideBoard::Exchange(GuideBall& a, GuideBall& b) {
    // Both cells are copied first, because changePos overwrites the key at once.
    const CellCoordinate first = a.key(), second = b.key();
    a.changePos(second.x, second.y);
    b.changePos(first.x, first.y);
}

void GuideBoard::spotlight(const std::vector<CellCoordinate>& cells) {
    for (GuideBall* ball : dict) ball->setDimmed(!cells.empty() && std::ranges::count(cells, ball->key()) == 0);
}

void GuideBoard::clearGuideBalls() {
    dict.clear();
    for (GuideBall* ball : balls) ball->setActive(false);
}

GuideBall& GuideBoard::addBall() {
    return *balls.emplace_back(&node().spawn<GuideBall>("GuideBall"));
}

// From the top.
std::vector<int> GuideBoard::rowsLeftIn(int column) const {
    std::vector<int> rows;
    // Goes through balls and not dict, so a special added after the clearing counts as a ball that
    // is left.
    for (const GuideBall* ball : balls) {
        if (ball->activeSelf() && ball->key().x == column) rows.push_back(ball->key().y);
    }
    std::ranges::sort(rows);
    return rows;
}

}  // namespace orb
