/*
 * Turns lists of board cells and text ranges into runs, connecting lines and strokes, all in grid
 * coordinates. Rows and columns share one routine for each shape: an Axis says which coordinate
 * names the line, the cells are sorted by it, and a single pass over neighbours builds the result.
 * Board positions are worked out only when GetEffPos or GetPos is called with the board size.
 */
#include "cards/data/line_geometry.hpp"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "battle/board/game_util.hpp"
#include "engine/log.hpp"
#include "engine/strings.hpp"

namespace orb {
namespace {

// Which coordinate names a line, and which runs along it.
struct Axis {
    int Cell::*line;
    int Cell::*along;
};
constexpr Axis rows{&Cell::y, &Cell::x};
constexpr Axis columns{&Cell::x, &Cell::y};

// Orders by line first and by place along it second. Both runsOf and linesOf compare only
// neighbouring cells, so without this order one line would fall apart into several pieces.
void sortByLine(std::vector<Cell>& cells, Axis axis) {
    std::ranges::sort(cells, {}, [axis](const Cell& cell) { return std::tuple(cell.*axis.line, cell.*axis.along); });
}

std::vector<JudgementData> runsOf(std::vector<Cell> cells, Axis axis, JudgementData::Type type) {
    sortByLine(cells, axis);
    std::vector<JudgementData> runs;
    for (const Cell& cell : cells) {
        // A new line number opens a run, and each further cell of that line only moves endPos. By
        // rows, the cells (1,2), (4,2) and (3,5) give fixPos 2 from 1 to 4 and fixPos 5 from 3 to
        // 3.
        if (runs.empty() || runs.back().fixPos != cell.*axis.line) {
            runs.push_back({.type = type, .fixPos = cell.*axis.line, .startPos = cell.*axis.along});
        }
        runs.back().endPos = cell.*axis.along;
    }
    return runs;
}

std::vector<JudgementData> checkHorizontalJudge(std::vector<Cell> cells) {
    return runsOf(std::move(cells), rows, JudgementData::Type::Row);
}

std::vector<JudgementData> checkVerticalJudge(std::vector<Cell> cells) {
    return runsOf(std::move(cells), columns, JudgementData::Type::Column);
}

std::vector<TowerData> linesOf(std::vector<Cell> cells, Axis axis) {
    sortByLine(cells, axis);
    std::vector<TowerData> lines;
    for (std::size_t i = 1; i < cells.size(); ++i) {
        if (cells[i - 1].*axis.line == cells[i].*axis.line) {
            lines.push_back({cells[i - 1].coordinate(), cells[i].coordinate()});
        }
    }
    return lines;
}

std::vector<TowerData> checkHorizontalTower(std::vector<Cell> cells) {
    return linesOf(std::move(cells), rows);
}

std::vector<TowerData> checkVerticalTower(std::vector<Cell> cells) {
    return linesOf(std::move(cells), columns);
}

template <class T>
std::vector<T> joined(std::vector<T> first, const std::vector<T>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A run may start or end just outside the board.
std::optional<int> columnIn(std::string_view text, int size) {
    const auto column = parseInteger(text);
    // An empty optional compares less than any number, so text that did not parse fails the first
    // test and comes back as nullopt.
    return column >= -1 && column <= size ? column : std::nullopt;
}

}  // namespace

std::vector<Vec2> JudgementData::GetEffPos(int size) const {
    std::vector<Vec2> positions;
    for (int i = startPos; i <= endPos; ++i) {
        positions.push_back(type == Type::Row ? GameUtil::countBallPos(i, fixPos, size)
                                              : GameUtil::countBallPos(fixPos, i, size));
    }
    return positions;
}

std::vector<JudgementData> GenerateJudgementData(Judgement data) {
    return joined(checkHorizontalJudge(std::move(data.yEqualsList)), checkVerticalJudge(std::move(data.xEqualsList)));
}

float TowerData::GetScale(float scaleNum) const {
    // The ends differ along one axis, and that distance in cells is the factor: (2,3) to (5,3)
    // with a scaleNum of 2 gives 6.
    return scaleNum * static_cast<float>(std::abs(start.x != end.x ? end.x - start.x : end.y - start.y));
}

Vec2 TowerData::GetPos(int size) const {
    return GameUtil::countBallPos(start.x, start.y, size);
}

std::vector<TowerData> GenerateTowerData(std::vector<Cell>& cells) {
    // The two helpers sort copies of their own, so this is the only sort that reaches the caller's
    // vector.
    sortByLine(cells, columns);
    return joined(checkHorizontalTower(cells), checkVerticalTower(cells));
}

std::vector<MepressData> GenerateMepressData(const std::vector<std::string>& list,
                                             const std::vector<SourceCellAndChangeCellAfterUseProp>& cells, int size) {
    std::vector<MepressData> runs;
    for (const std::string& text : list) {
        const auto ends = split(text, '_');
        const auto startX = columnIn(ends[0], size);
        const auto endX = ends.size() > 1 ? columnIn(ends[1], size) : std::nullopt;
        if (startX && endX) {
            runs.push_back({*startX, *endX, {}});
        } else {
            Log::error("Card playback: \"{}\" is not a run of the Empress", text);
        }
    }
    for (const auto& change : cells) {
        // Only the first run with this end column receives the cell, even if a later run ends
        // there too. A cell whose column ends no run is dropped without a log entry.
        const auto run = std::ranges::find(runs, change.changeCell.x, &MepressData::endX);
        if (run != runs.end()) run->cells.push_back(change.changeCell);
    }
    return runs;
}

bool ArtData::isSameSide(int size) const {
    const int half = size / 2;
    // With a size of 9, half is 4: strokes from 1 to 4 and from 4 to 8 each stay on one side,
    // while 3 to 5 crosses.
    return (startX <= half && endX <= half) || (startX >= half && endX >= half);
}

std::vector<ArtData> GenerateArtData(const std::vector<ArtPoint>& datas) {
    std::vector<ArtData> lines;
    for (const auto& [start, end, color] : datas) lines.push_back({start.x, start.y, end.x, end.y, color});
    return lines;
}

void MoonMoveData::freshRightStep() {
    steps.clear();
    // From 1 to 7 the steps are 4, 6 and 7, the last hop being cut so that it lands on dstX. If
    // srcX is not left of dstX, steps stays empty.
    for (int x = srcX; x < dstX;) {
        x = std::min(dstX, x + (steps.empty() ? 3 : 2));
        steps.push_back(x);
    }
}

void MoonMoveData::exeMove() {
    // Needs at least one step left, since front() on an empty vector is undefined; nextX()
    // returning -1 tells the caller to stop.
    srcX = steps.front();
    steps.erase(steps.begin());
}

}  // namespace orb
