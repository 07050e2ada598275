/*
 * Builds the board shapes as lists of spots. All but the last two functions filter the whole board
 * through spotsWhere, so their spots come row by row from the top left, without repeats, and a
 * centre near the edge simply yields fewer.
 */
#include "devserver/rules/spots.hpp"

namespace orb::rules {

Spots allSpots() {
    return spotsWhere([](Spot) { return true; });
}

Spots row(int y, int spread) {
    return spotsWhere([&](Spot spot) { return std::abs(spot.y - y) <= spread; });
}

Spots column(int x, int spread) {
    return spotsWhere([&](Spot spot) { return std::abs(spot.x - x) <= spread; });
}

Spots square(Spot centre, int radius) {
    return spotsWhere(
        [&](Spot spot) { return std::max(std::abs(spot.x - centre.x), std::abs(spot.y - centre.y)) <= radius; });
}

Spots diamond(Spot centre, int radius) {
    return spotsWhere([&](Spot spot) { return distance(spot, centre) <= radius; });
}

Spots cross(Spot centre, int arm) {
    return spotsWhere(
        [&](Spot spot) { return (spot.x == centre.x || spot.y == centre.y) && distance(spot, centre) <= arm; });
}

Spots diagonals(Spot centre) {
    return spotsWhere([&](Spot spot) { return std::abs(spot.x - centre.x) == std::abs(spot.y - centre.y); });
}

Spots stretch(Spot from, Spot to) {
    Spots spots{from};
    while (from != to) {
        // Each pass moves one step nearer on each axis that still differs: from (1, 3) to (4, 3)
        // gives four spots, and equal ends give one.
        from.x += std::clamp(to.x - from.x, -1, 1);
        from.y += std::clamp(to.y - from.y, -1, 1);
        spots.push_back(from);
    }
    return spots;
}

Spots joined(Spots first, const Spots& second) {
    for (const Spot spot : second) {
        if (!contains(first, spot)) first.push_back(spot);
    }
    return first;
}

}  // namespace orb::rules
