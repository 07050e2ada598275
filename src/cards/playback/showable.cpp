/*
 * Cuts the lists in a card's result down to what the board can show. keepShowable passes them to a
 * Sieve, whose `fits` overloads play two parts: for a single entry they test its cells, for a list
 * they filter it in place and add to `dropped`. Lists within lists, such as wheels and the moves
 * of wands, are filtered on the way, and one log line gives the total.
 */
#include "cards/playback/showable.hpp"

#include <algorithm>

#include "battle/board/global_def.hpp"
#include "engine/log.hpp"

namespace orb {
namespace {

// Counts what it drops.
struct Sieve {
    std::size_t dropped = 0;

    static bool fits(int x, int y) {
        return x >= 0 && x < GlobalDef::COLUM_COUNT && y >= 0 && y < GlobalDef::ROW_COUNT;
    }
    static bool fits(const Cell& cell) { return fits(cell.x, cell.y); }
    static bool fits(const SourceCellAndChangeCellAfterUseProp& c) { return fits(c.sourceCell) && fits(c.changeCell); }
    static bool fits(const mapMove& move) { return fits(move.srcX, move.srcY) && fits(move.dstX, move.dstY); }
    static bool fits(const Chariot& chariot) { return fits(chariot.cell); }
    static bool fits(const ArtPoint& line) { return fits(line.startPoint) && fits(line.endPoint); }
    bool fits(TheWand& wand) { return fits(wand.moves); }

    template <class T>
    bool fits(std::vector<T>& list) {
        constexpr std::size_t boardful = GlobalDef::COLUM_COUNT * GlobalDef::ROW_COUNT;
        std::vector<T> kept;
        for (T& entry : list) {
            // Just the kept entries count towards the limit. On a board of 3 by 3, twelve entries
            // with two of them off it keep nine and add three to `dropped`.
            if (kept.size() < boardful && fits(entry)) kept.push_back(std::move(entry));
        }
        dropped += list.size() - kept.size();
        list = std::move(kept);
        // A list stays in its parent even when it is emptied; a wheel that lost moves is judged
        // again by isRing before it turns.
        return true;
    }

    template <class T>
    bool fits(std::optional<T>& list) {
        // An unset list has nothing to drop.
        return !list || fits(*list);
    }

    template <class... Lists>
    void sift(Lists&... lists) {
        (fits(lists), ...);
    }
};

}  // namespace

void keepShowable(UsePropResp& result) {
    Sieve sieve;
    sieve.sift(result.sourceCellAndChangeCellAfterUseProps, result.triggerPoint, result.towerResp, result.chariots,
               result.theWands, result.useTheHighPriestess);
    if (auto& arts = result.arts) sieve.sift(arts->artPoints);
    if (auto& fool = result.theFool) sieve.sift(fool->greedySnake, fool->colorEqualCells);
    if (auto& judgement = result.Judgement) sieve.sift(judgement->xEqualsList, judgement->yEqualsList);
    if (auto& wheel = result.theWheelOfFortune) sieve.sift(wheel->firstWheels, wheel->secondWheels, wheel->thirdWheels);
    if (sieve.dropped > 0)
        Log::error("Card playback: {} entries of the result of {} cannot be shown", sieve.dropped, result.propId);
}

}  // namespace orb
