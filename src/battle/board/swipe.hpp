// How a drag on a ball is read, on the battle's board and the tutorial's alike.
#pragma once

#include <optional>

#include "engine/math.hpp"
#include "online/requests/board_records.hpp"

namespace orb {

// The values are those of the tutorial's script.
enum class Swipe { Up, Right, Down, Left };

// The way of a swipe with these movement axes; none while it is too short to tell. A diagonal counts as vertical.
std::optional<Swipe> swipeOf(Vec2 axes);

CellCoordinate neighbourOf(CellCoordinate cell, Swipe way);

}  // namespace orb
