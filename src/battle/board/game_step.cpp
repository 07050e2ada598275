/*
 * Sorts one server step into removal waves. Beginning with the seed cells, each wave takes the
 * specials and frame cells that lie on its seeds, and the cells these clear become the seeds of
 * the next wave. The chain ends when a wave finds nothing.
 */
#include "battle/board/game_step.hpp"

#include <algorithm>

namespace orb {
namespace {

template <class T, class Predicate>
void moveMatching(std::vector<T>& from, std::vector<T>& to, Predicate matches) {
    std::copy_if(from.begin(), from.end(), std::back_inserter(to), matches);
    std::erase_if(from, matches);
}

void appendCoordinates(std::vector<CellCoordinate>& to, const std::vector<Cell>& cells) {
    for (const Cell& cell : cells) to.push_back(cell.coordinate());
}

}  // namespace

void DisStep::check(std::vector<SpecialDisappear>& spes, std::vector<Cell>& frams,
                    const std::vector<CellCoordinate>& checks) {
    disSpes.clear();
    disFrames.clear();
    for (const CellCoordinate seed : checks) {
        // Matches leave the list, so a cell seeded twice fires once, and the loop in setData() is
        // bound to end.
        moveMatching(spes, disSpes, [seed](const auto& special) { return special.specialCell.coordinate() == seed; });
        moveMatching(frams, disFrames, [seed](const Cell& frame) { return frame.coordinate() == seed; });
    }
}

std::vector<CellCoordinate> DisStep::CellToCellCoordinate() const {
    std::vector<CellCoordinate> seeds;
    for (const auto& special : disSpes) appendCoordinates(seeds, special.specialDisappearCells);
    appendCoordinates(seeds, disFrames);
    return seeds;
}

// Takes `data` by value because the waves empty its lists.
void GameStep::setData(BattleSteps data, std::vector<CellCoordinate> checks) {
    addSpecialCells = std::move(data.specialCells);
    addNormalCells = std::move(data.addCells);
    disSteps.clear();
    // If a special on seed (2, 3) clears (2, 0) to (2, 6), it sits in the first wave, and another
    // special at (2, 5) sits in the second.
    while (true) {
        DisStep wave;
        wave.check(data.specialDisappears, data.disappearFrames, checks);
        // The first wave is kept even if empty, since the matched cells are stored in it below.
        if (!disSteps.empty() && wave.disSpes.empty() && wave.disFrames.empty()) break;
        checks = wave.CellToCellCoordinate();
        disSteps.push_back(std::move(wave));
    }
    disSteps.front().grids = std::move(data.disappearCells);
}

void GameStep::setData(const BattleSteps& data, const std::vector<Cell>& cells) {
    std::vector<CellCoordinate> seeds;
    appendCoordinates(seeds, cells);
    setData(data, std::move(seeds));
}

}  // namespace orb
