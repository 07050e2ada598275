// The replay's working records: a ball that is about to fall in, and what a removal wave leaves to do.
#pragma once

#include <algorithm>

#include "battle/board/global_def.hpp"
#include "online/requests/board_records.hpp"

namespace orb {

struct AddBallData {
    Cell cell;
    int initY = -1;  // the row above the board from which it starts
};

struct RemoveBallData {
    std::vector<CellCoordinate> boxPos;  // removed together, after the wave's other balls
    float waitTime = RemoveWaitTime::normalTime;

    void waitAtLeast(float seconds) { waitTime = std::max(waitTime, seconds); }
};

}  // namespace orb
