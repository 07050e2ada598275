// The shapes of the cards that spread from cell to neighbouring cell, worked out from the server's cells: the Devil's
// chains, the Hierophant's, and the Fool's snake.
#pragma once

#include "engine/math.hpp"
#include "online/requests/card_records.hpp"

namespace orb {

struct DevilData {
    // Where the cell lies from the one it links to.
    enum class Dir { First, Below, Above, Right, Left };

    int x = 0, y = 0;
    Dir dir = Dir::First;
    int index = 0;  // the step at which the chain reaches the cell
    Vec2 pos{0};    // filled in by the effect driver

    // Links this cell to `data`, if they are neighbours.
    bool checkNear(const DevilData& data);
};

// In order of step. A cell that touches no earlier one starts a new chain, after everything before it.
std::vector<DevilData> GenerateDevilData(const std::vector<Cell>& cells);

struct HierophantData {
    int x = 0, y = 0;
    int index = 0;  // the step at which the cell turns; 0 for a root, and for a cell that touches no earlier one
    BallColor color = BallColor::blue;
    int fromX = 0, fromY = 0;

    // Links this cell to `data`, if they are neighbours.
    bool checkNear(const HierophantData& data);
};

// In order of step.
std::vector<HierophantData> GenerateHierophantData(const std::vector<Cell>& triggers,
                                                   const std::vector<SourceCellAndChangeCellAfterUseProp>& cells);

// One straight segment of the snake.
struct FoolData {
    enum class Dir { Down, Up, Left, Right };

    int srcX = 0, srcY = 0;
    int dstX = 0, dstY = 0;
    bool isEnd = false;
    int index = 0;

    Dir getDir() const;
    // The length in cells.
    int getCount() const;
};

// The snake comes in from the left edge and leaves one cell to the right of its last. No path gives no segment.
std::vector<FoolData> generateFoolData(const TheFool& fool);

}  // namespace orb
