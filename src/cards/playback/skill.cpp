/*
 * Lets a show carry on when the result and the board disagree. Lookups report through `lacks`, and
 * sourceBalls leaves missing balls out, so its list can be shorter than the changes it was given.
 * The two swaps, trade and exchange, look up both balls first and move neither unless both are
 * there.
 */
#include "cards/playback/skill.hpp"

#include "engine/log.hpp"

namespace orb {

void Skill::lacks(std::string_view what) const {
    Log::error("Card playback: the result of {} lacks {}", result.propId, what);
}

const BattleSteps& Skill::firstStep() const {
    // Static, because a reference to it is returned.
    static const BattleSteps none;
    const BattleSteps* step = firstOf(result.battleSteps, "battleSteps");
    return step ? *step : none;
}

GameBall* Skill::ballAt(CellCoordinate cell) const {
    GameBall* ball = board.GetBall(cell);
    if (!ball) lacks(fmt::format("a ball at {}_{}", cell.x, cell.y));
    return ball;
}

CardEffView::Balls Skill::sourceBalls(const CardEffView::Changes& changes) const {
    CardEffView::Balls balls;
    for (const auto& change : changes) {
        if (GameBall* ball = ballAt(change.sourceCell.coordinate())) balls.push_back(ball);
    }
    return balls;
}

GameBall* Skill::trade(const SourceCellAndChangeCellAfterUseProp& pair, float seconds) const {
    const auto& [from, to] = pair;
    GameBall* source = ballAt(from.coordinate());
    GameBall* other = ballAt(to.coordinate());
    if (!source || !other) return nullptr;
    // Both leave the dictionary before either is sent off, as each one's destination is the
    // other's cell.
    board.removeFromDict(*source);
    board.removeFromDict(*other);
    source->node().moveToLast();
    source->resetPos(to.x, to.y, seconds);
    other->resetPos(from.x, from.y, seconds);
    return source;
}

void Skill::exchange() const {
    if (previewed) return;
    // Entries beyond the second are ignored.
    if (result.changeCells.size() < 2) return lacks("one of its changeCells");
    GameBall* first = ballAt(result.changeCells[0].coordinate());
    GameBall* second = ballAt(result.changeCells[1].coordinate());
    if (first && second) board.Exchange(*first, *second);
}

}  // namespace orb
