// Works and reads the battle's board by its cells.
#pragma once

#include "drive/driver.hpp"
#include "online/requests/board_records.hpp"

namespace orb::drive {

// Both fail if no board is on show, or if a cell is off it or covered.
void tapCell(Driver& driver, CellCoordinate cell);
void swapCells(Driver& driver, CellCoordinate from, CellCoordinate to);

// Column by column; empty outside a match.
std::vector<Cell> cellsOnShow();
bool playerMayMove();

}  // namespace orb::drive
