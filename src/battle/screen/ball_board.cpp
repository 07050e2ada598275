/*
 * Keeps a grid of handles, one per cell, in step with the balls on show. A ball leaves the grid
 * under its old cell, takes its new one and is then added again, since both lookup and removal go
 * by the cell it carries. Falls take two preparing calls, addNormalBalls for the new balls and
 * calculateBallsPos for the old, after which runBallMoves uses up both lists.
 */
#include "battle/screen/ball_board.hpp"

#include "battle/screen/game_core_view.hpp"
#include "battle/screen/turn_input.hpp"

namespace orb {
namespace {

constexpr int side = GameCoreView::size();

// A ball never changes its cell through its content, or the dictionary would lose it.
void changeContent(GameBall& ball, Cell content) {
    content.x = ball.x();
    content.y = ball.y();
    ball.changeData(content);
}

}  // namespace

bool BallBoard::contains(CellCoordinate cell) const {
    return cell.x >= 0 && cell.x < side && cell.y >= 0 && cell.y < side;
}

// The bounds test comes before the indexing, so a cell such as (-1, 0) gives null instead of
// reading outside the grid.
GameBall* BallBoard::GetBall(int x, int y) const {
    return contains({x, y}) ? dict[x][y].get() : nullptr;
}

std::vector<GameBall*> BallBoard::balls() const {
    std::vector<GameBall*> all;
    for (const auto& column : dict) {
        for (const auto& ball : column) {
            if (ball) all.push_back(ball.get());
        }
    }
    return all;
}

GameBall& BallBoard::GenerateBall() {
    auto& ball = node().spawn<GameBall>("GameBall", *this);
    ball.node().scale = Vec2(GameCoreView::scaleNum());
    ball.node().moveToFirst();
    return ball;
}

// The ball must already carry its final cell. Adding a ball again where it already stands is
// harmless, because only a different ball in that cell is destroyed.
void BallBoard::AddBallToDict(GameBall& ball) {
    if (!contains(ball.key())) return ball.node().destroy();
    if (GameBall* old = GetBall(ball.key()); old && old != &ball) old->node().destroy();
    dict[ball.x()][ball.y()] = ball;
}

// The entry is emptied only if it still holds this very ball, so one that has since taken the cell
// stays.
void BallBoard::removeFromDict(const GameBall& ball) {
    if (GetBall(ball.key()) == &ball) dict[ball.x()][ball.y()] = {};
}

// Destroys a ball whose cell is held by another one. An empty cell spares it, and so does an input
// that reports isChange.
void BallBoard::checkBallInvild(GameBall& b) {
    const GameBall* holder = GetBall(b.key());
    if (holder && holder != &b && !view_.input().isChange()) b.node().destroy();
}

void BallBoard::fill(const std::vector<Cell>& cells) {
    for (const Cell& cell : cells) {
        GameBall& ball = GenerateBall();
        ball.setData(cell, side);
        AddBallToDict(ball);
    }
}

// The shake reads the grid between its waits, so routines stop before the balls go. The prepared
// falls are dropped too, or the next runBallMoves would bring them onto the new board.
void BallBoard::clear() {
    stopRoutines();
    node().destroyChildren();
    addDatas.clear();
    needMoves.clear();
}

// Lays the listed cells over the board: a ball already there is reused and an empty cell gets a
// new one. Cells not in the list keep their balls, and an empty list changes nothing, not even
// raising the signal.
void BallBoard::resetChangeBoards(const std::vector<Cell>& datas) {
    if (datas.empty()) return;
    beforeServerBoard(datas);
    for (const Cell& cell : datas) {
        GameBall* ball = GetBall(cell);
        if (!ball) ball = &GenerateBall();
        ball->changeData(cell);
        AddBallToDict(*ball);
    }
}

void BallBoard::Exchange(GameBall& item1, GameBall& item2) {
    const CellCoordinate first = item1.key(), second = item2.key();
    // Both balls leave the grid before either is added. Were item2 still listed at (3, 3), adding
    // item1 there would destroy it.
    removeFromDict(item1);
    removeFromDict(item2);
    item1.changePos(second.x, second.y);
    item2.changePos(first.x, first.y);
    AddBallToDict(item1);
    AddBallToDict(item2);
}

void BallBoard::showSwap(CellCoordinate first, CellCoordinate second, bool special) {
    GameBall* dragged = GetBall(first);
    GameBall* other = GetBall(second);
    if (!dragged || !other) return;
    dragged->node().moveToLast();
    if (special) {
        dragged->onlyMovePos(second.x, second.y);
    } else {
        Exchange(*dragged, *other);
    }
}

void BallBoard::undoSwap(CellCoordinate first, CellCoordinate second, bool special) {
    // After an ordinary swap the dragged ball stands in the second cell, so the swap is shown
    // again with the cells reversed. After a special one the grid is unchanged and the ball is
    // still found under the first.
    if (!special) return showSwap(second, first, false);
    if (GameBall* dragged = GetBall(first)) dragged->changePos(first.x, first.y);
}

void BallBoard::resetBoard(const std::vector<mapMove>& board, bool isShuffle) {
    const auto send = [this](CellCoordinate from, CellCoordinate to) {
        GameBall* ball = GetBall(from);
        if (!ball || !contains(to)) return;
        // This has to precede resetPos, as the entry is found by the cell the ball still has.
        removeFromDict(*ball);
        ball->resetPos(to.x, to.y, GameBall::swapTime);
    };
    for (const mapMove& move : board) {
        send({move.srcX, move.srcY}, {move.dstX, move.dstY});
        if (!isShuffle) send({move.dstX, move.dstY}, {move.srcX, move.srcY});
    }
}

void BallBoard::ballShake(float time) {
    startRoutine(shakeColumns(time));
}

// Column x shakes at delay + x * shakeInterval, so column 3 follows 0.3 seconds after column 0.
// Each column is read when its turn comes, so balls that arrived during the wait shake too.
Routine BallBoard::shakeColumns(float delay) {
    co_await seconds(delay);
    for (const auto& column : dict) {
        for (const auto& ball : column) {
            if (ball) ball->playShake("shake");
        }
        co_await seconds(shakeInterval);
    }
}

void BallBoard::addNormalBalls(const std::vector<Cell>& list) {
    addDatas.clear();
    for (const Cell& cell : list) {
        // The column indexes `stacked` below, so cells off the board must be dropped here.
        if (contains(cell.coordinate())) addDatas.push_back({cell});
    }
    // In each column the lowest new ball starts just above the board, and the others above it.
    std::stable_sort(addDatas.begin(), addDatas.end(),
                     [](const auto& a, const auto& b) { return a.cell.y > b.cell.y; });
    std::array<int, side> stacked{};
    // New balls for rows 2, 1 and 0 of one column start at -1, -2 and -3, so each falls three rows
    // and they keep their spacing.
    for (AddBallData& data : addDatas) data.initY = -1 - stacked[data.cell.x]++;
}

// Walks each column from the bottom, with `target` as the lowest row not yet taken. If only the
// bottom cell is empty, the ball at side - 2 gets side - 1 and every ball above it also drops by
// one.
void BallBoard::calculateBallsPos() {
    needMoves.clear();
    for (int x = 0; x < side; ++x) {
        int target = side - 1;
        for (int y = side - 1; y >= 0; --y) {
            GameBall* ball = GetBall(x, y);
            if (!ball) continue;
            if (y != target) {
                ball->targetY = target;
                // Left in the grid, a ball that has already fallen would still be listed in its
                // old cell, and the next ball to land there would destroy it.
                removeFromDict(*ball);
                needMoves.emplace_back(ball);
            }
            --target;
        }
    }
}

float BallBoard::runBallMoves() {
    float longest = 0;
    // The exchange empties the list as it is read, so a second call without new preparation moves
    // nothing and returns 0.
    for (const auto& ball : std::exchange(needMoves, {})) {
        if (!ball) continue;
        // The falls start together, so the wait is the longest one and not the sum: 0.3 and 0.5
        // seconds give 0.5.
        longest = std::max(longest, ball->moveByTargetY());
        AddBallToDict(*ball);
    }
    for (const AddBallData& data : std::exchange(addDatas, {})) {
        GameBall& ball = GenerateBall();
        longest = std::max(longest, ball.generatePos(data.cell, data.initY, side));
        AddBallToDict(ball);
    }
    return longest;
}

void BallBoard::changeBallColor(const Changes& cells, bool showChange) {
    for (const auto& change : cells) {
        GameBall* ball = GetBall(change.sourceCell);
        if (!ball) continue;
        ball->changeColor(change.changeCell.color);
        if (showChange) ball->playShake("changTemp");
    }
}

void BallBoard::changeBallTempEff(const Changes& cells, bool showTemp) {
    for (const auto& change : cells) {
        GameBall* ball = GetBall(change.sourceCell);
        if (!ball) continue;
        // Unlike the overload below, the new content may carry another cell's coordinates, so it
        // goes through changeContent.
        changeContent(*ball, change.changeCell);
        if (showTemp) ball->playShake("changTemp");
    }
}

void BallBoard::changeBallTempEff(const std::vector<Cell>& cells) {
    for (const Cell& cell : cells) {
        if (GameBall* ball = GetBall(cell)) ball->changeData(cell);
    }
}

void BallBoard::addPurpleSpecialCell(const std::vector<FieldCellInfo>& list) {
    for (const auto& info : list) {
        if (GameBall* ball = GetBall(info.cell)) ball->changePurpleCell(info);
    }
}

void BallBoard::addCowBoyCell(const std::vector<FieldCellInfo>& list) {
    for (const auto& info : list) {
        if (GameBall* ball = GetBall(info.cell)) ball->changeCowboyCell(info);
    }
}

void BallBoard::initHighLightElement(const HighLightInfo& info) {
    for (GameBall* ball : balls()) {
        if (ball->gridType() == info.highLightColor) ball->changeHighLight(info.highLightScore);
    }
}

void BallBoard::changeHighLightElement(BallColor color, const HighLightInfo& info) {
    for (GameBall* ball : balls()) {
        // Hiding comes first: if the new colour equals the old one, the reverse order would hide
        // what had just been lit.
        if (ball->gridType() == color) ball->hideHighLight();
    }
    initHighLightElement(info);
}

}  // namespace orb
