// The Moon's push, hop by hop: which balls move in each hop, and to which column.
#pragma once

#include <map>

#include "cards/data/line_geometry.hpp"

namespace orb {

class BallBoard;
class GameBall;

class MoonTide {
public:
    explicit MoonTide(BallBoard& board) : board_(board) {}

    void GenerateMoonData(const std::vector<SourceCellAndChangeCellAfterUseProp>& list);
    // The balls of the next hop, out of the board's dictionary and with their `targetX` set. None after the last.
    std::vector<GameBall*> GetMoonMoveBall();

private:
    void insertMoonMove(MoonMoveData move);
    std::vector<GameBall*> calculateHorizontalMoonBall(std::vector<MoonMoveData>& list);

    BallBoard& board_;
    std::map<int, std::vector<MoonMoveData>> moonDict;  // by row, the rightmost ball first
};

}  // namespace orb
