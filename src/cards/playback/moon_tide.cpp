/*
 * Works out the push as data and leaves the movement to the caller. GenerateMoonData files the
 * moves by row, and each GetMoonMoveBall then works out one hop for every row. The caller must put
 * the returned balls back on the board before it asks for the next hop, since balls are looked up
 * there by cell.
 */
#include "cards/playback/moon_tide.hpp"

#include <algorithm>

#include "battle/screen/ball_board.hpp"

namespace orb {

void MoonTide::GenerateMoonData(const std::vector<SourceCellAndChangeCellAfterUseProp>& list) {
    moonDict.clear();
    for (const auto& [source, change] : list) {
        MoonMoveData move{.srcX = source.x, .srcY = source.y, .dstX = change.x};
        move.freshRightStep();
        insertMoonMove(std::move(move));
    }
}

void MoonTide::insertMoonMove(MoonMoveData move) {
    auto& row = moonDict[move.srcY];
    // Into columns 5 and 3, a 4 goes between them; equal columns keep their order of arrival.
    const auto place = std::ranges::upper_bound(row, move.srcX, std::greater(), &MoonMoveData::srcX);
    row.insert(place, std::move(move));
}

std::vector<GameBall*> MoonTide::GetMoonMoveBall() {
    std::vector<GameBall*> movers;
    for (auto& [y, row] : moonDict) std::ranges::copy(calculateHorizontalMoonBall(row), std::back_inserter(movers));
    return movers;
}

// A pushed ball hops over its neighbours, each of which gives way by one column.
std::vector<GameBall*> MoonTide::calculateHorizontalMoonBall(std::vector<MoonMoveData>& list) {
    std::vector<GameBall*> movers;
    for (MoonMoveData& move : list) {
        const int landing = move.nextX();
        if (landing < 0) continue;
        if (GameBall* pushed = board_.GetBall(move.srcX, move.srcY)) {
            board_.removeFromDict(*pushed);
            for (int x = move.srcX + 1; x <= landing; ++x) {
                if (GameBall* passed = board_.GetBall(x, move.srcY)) {
                    board_.removeFromDict(*passed);
                    passed->targetX = x - 1;
                    // The ball due at x has already left the dictionary in this hop. Say 5 is
                    // pushed to 6, which sends the ball at 6 to 5; a push from 4 to 5 then finds
                    // that ball by its targetX and sends it on to 4.
                    movers.push_back(passed);
                } else if (const auto due = std::ranges::find(movers, x, &GameBall::targetX); due != movers.end()) {
                    (*due)->targetX = x - 1;
                }
            }
            pushed->targetX = landing;
            movers.push_back(pushed);
        }
        move.exeMove();
    }
    return movers;
}

}  // namespace orb
