// Board geometry, in the board's own space: the origin is its centre and row 0 is at the top.
#pragma once

#include "battle/board/global_def.hpp"
#include "engine/math.hpp"
#include "online/requests/board_records.hpp"

namespace orb {

class GridLayout;

namespace GameUtil {

// A side other than 7 or 8 gives 0.
float countBallX(float x, int size);
float countBallY(float y, int size);
Vec2 countBallPos(float x, float y, int size);
Vec2 countBallPos(CellCoordinate cell, int size = GlobalDef::ROW_COUNT);

// The column or the row just outside the board.
float countBallBoundaryX(int size, bool isLeft);
float countBallBoundaryY(int size, bool isUp);

// Seconds of a fall; 0 for one that is not downwards.
float countBallTime(int srcY, int dstY);

// The angle that turns something drawn pointing up towards `end`, plus `dir` quarter turns.
float countRotation(Vec2 start, Vec2 end, int dir);

void freshBgLayout(GridLayout& grid, int size);

}  // namespace GameUtil
}  // namespace orb
