/*
 * Carries out what the skills have in common: changing balls, recording the changes for the client
 * and letting the board settle. A skill edits the board through its Cast and ends with strike or
 * settle, which run the cascade and store its steps. The searches try trades on copies of the
 * board; plant then writes its specials to the real one. findSkill joins the four tables into one
 * lookup by id.
 */
#include "devserver/rules/skills.hpp"

namespace orb::rules {

bool Cast::strike(const Spots& spots) {
    result.battleSteps = cascade.settle(spots);
    return !spots.empty();
}

bool Cast::settle() {
    result.battleSteps = cascade.settle();
    // A reported change counts as something done even if no line came of it.
    return !result.battleSteps.empty() || !result.sourceCellAndChangeCellAfterUseProps.empty();
}

SourceCellAndChangeCellAfterUseProp Cast::change(Cell ball) {
    return {std::exchange(board[ball.coordinate()], ball), ball};
}

void Cast::paint(const Spots& spots, BallColor color) {
    for (const Spot spot : spots) {
        if (isBare(board[spot])) result.sourceCellAndChangeCellAfterUseProps.push_back(change({spot.x, spot.y, color}));
    }
}

void Cast::arm(Spot spot, SpecialEffect effect, bool forThisTurn) {
    result.sourceCellAndChangeCellAfterUseProps.push_back(
        change({spot.x, spot.y, board[spot].color, effect, forThisTurn}));
}

void Cast::trade(Swap swap) {
    result.sourceCellAndChangeCellAfterUseProps.push_back({board[swap.from], board[swap.to]});
    board.exchange(swap);
}

const Skill* findSkill(int id) {
    for (const auto table : {strikingCards(), changingCards(), movingCards(), perks()}) {
        const auto found = std::ranges::find(table, id, &Skill::id);
        if (found != table.end()) return &*found;
    }
    return nullptr;
}

Spots handyBalls(const Board& board, Dice& dice, std::size_t count, const std::vector<BallColor>& colors) {
    const auto suits = [&](const Cell& ball) { return isBare(ball) && std::ranges::count(colors, ball.color) > 0; };
    Spots chosen;
    for (const Swap swap : dice.shuffled(board.moves())) {
        Board after = board;
        after.exchange(swap);
        Spots resting = after.lined();
        // Drops the two traded balls, leaving those that lie still while the trade completes their
        // line. Each possible move adds at most one.
        std::erase_if(resting, [&](Spot spot) { return spot == swap.from || spot == swap.to || !suits(board[spot]); });
        chosen = joined(std::move(chosen), dice.someOf(resting, 1));
    }
    chosen = joined(std::move(chosen), dice.shuffled(board.where(suits)));
    chosen.resize(std::min(count, chosen.size()));
    return chosen;
}

std::vector<Cell> plant(Board& board, Dice& dice, SpecialEffect effect, std::size_t count) {
    if (count == 0) return {};
    // Blades are drawn in the four neutral colours only.
    const Spots spots = handyBalls(board, dice, count, effect == SpecialEffect::blade ? neutralColors : ballColors);
    for (const Spot spot : spots) board[spot].specialEffects = effect;
    return board.cells(spots);
}

std::optional<Swap> bestTrade(const Board& board, Dice& dice, std::vector<Swap> candidates) {
    std::optional<Swap> best;
    // Starting from the balls already in lines means a trade must add to them: with 3 lined now,
    // one reaching 3 is passed over and one reaching 6 is kept. Shuffling lets chance decide
    // between equals.
    std::size_t most = board.lined().size();
    for (const Swap swap : dice.shuffled(std::move(candidates))) {
        if (board.inLine(swap.from) || board.inLine(swap.to) || !board.makesLine(swap)) continue;
        Board after = board;
        after.exchange(swap);
        if (const std::size_t count = after.lined().size(); count > most) {
            most = count;
            best = swap;
        }
    }
    return best;
}

}  // namespace orb::rules
