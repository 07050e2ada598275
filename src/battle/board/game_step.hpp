// A step of a cascade in the form in which it is played. The server lists the fired specials flat; here each sits in
// the wave after the one that cleared its cell.
#pragma once

#include "online/requests/board_records.hpp"

namespace orb {

// One removal wave.
struct DisStep {
    std::vector<CellCoordinate> grids;  // the matched cells, in the first wave only
    std::vector<SpecialDisappear> disSpes;
    std::vector<Cell> disFrames;
    ORB_FIELDS(grids, disSpes, disFrames)

    // Takes the specials and frame cells that lie on a seed out of the two lists, in the order of the seeds.
    void check(std::vector<SpecialDisappear>& spes, std::vector<Cell>& frams,
               const std::vector<CellCoordinate>& checks);
    // The next wave's seeds.
    std::vector<CellCoordinate> CellToCellCoordinate() const;
};

struct GameStep {
    std::vector<Cell> addSpecialCells;
    std::vector<Cell> addNormalCells;
    std::vector<DisStep> disSteps;  // never empty
    ORB_FIELDS(addSpecialCells, addNormalCells, disSteps)

    // Specials and frame cells that no wave reaches are left out.
    void setData(BattleSteps data, std::vector<CellCoordinate> checks);
    void setData(const BattleSteps& data, const std::vector<Cell>& cells);
    void setData(const BattleSteps& data) { setData(data, data.disappearCells); }
};

// One pass of the Chalice: a recolouring and its cascade.
struct ChaliceStep {
    std::vector<SourceCellAndChangeCellAfterUseProp> changes;
    std::vector<GameStep> steps;
};

}  // namespace orb
