// Places on the board, and the shapes that blasts and skills cover. Every shape is cut off at the board's edge.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "online/requests/board_records.hpp"

namespace orb::rules {

constexpr int side = 7;

using Spot = CellCoordinate;
using Spots = std::vector<Spot>;

inline bool onBoard(Spot spot) {
    return spot.x >= 0 && spot.x < side && spot.y >= 0 && spot.y < side;
}

inline int indexOf(Spot spot) {
    return spot.y * side + spot.x;
}

inline int distance(Spot a, Spot b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

inline bool contains(const Spots& spots, Spot spot) {
    return std::ranges::find(spots, spot) != spots.end();
}

// Row by row from the top left.
template <class Test>
Spots spotsWhere(Test test) {
    Spots found;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (test(Spot{x, y})) found.push_back({x, y});
        }
    }
    return found;
}

Spots allSpots();
Spots row(int y, int spread = 0);
Spots column(int x, int spread = 0);
Spots square(Spot centre, int radius);
Spots diamond(Spot centre, int radius);
Spots cross(Spot centre, int arm = side);
Spots diagonals(Spot centre);
// From one spot to another in its row or column, both included.
Spots stretch(Spot from, Spot to);
// Those of `first`, then those of `second` that are new.
Spots joined(Spots first, const Spots& second);

}  // namespace orb::rules
