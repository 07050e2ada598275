/*
 * Plays the records of a match on a plain map of balls, much as a screen would show them, and
 * throws as soon as record and picture disagree. Each `play` carries on from the board left by the
 * one before, so results must be fed in match order. The swap or the skill's own part comes first,
 * then the steps with their blasts and falls, then moves and newly placed balls. `finish` compares
 * the outcome with the board that was sent and carries the count of actions and the side to move
 * into the next call.
 */
#include "devserver/rules/plain_replay.hpp"

#include "engine/json/record.hpp"

namespace orb {
namespace {

void require(bool holds, const std::string& what) {
    if (!holds) throw std::runtime_error(what);
}

// Balls that need a record of their own to leave the board or thaw. Relies on the order of the
// colours: box and whatever follows it count as special.
bool special(const Cell& c) {
    return c.frozen || c.color >= BallColor::box || c.specialEffects != SpecialEffect::ordinary;
}

// Decides whether a swap sets off both cells without making a line. Either exactly one is a world
// ball and the other no box, or both are unfrozen specials between `vertical` and `garren` in the
// order of the enum.
bool specialSwap(const Cell& a, const Cell& b) {
    const bool worldA = a.color == BallColor::world, worldB = b.color == BallColor::world;
    const auto live = [](const Cell& c) {
        return !c.frozen && c.specialEffects >= SpecialEffect::vertical && c.specialEffects <= SpecialEffect::garren;
    };
    return (worldA != worldB && (worldA ? b : a).color != BallColor::box) || (live(a) && live(b));
}

// True for the four direct neighbours: a diagonal gives 2, the cell itself 0.
bool touches(const Cell& a, const Cell& b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

bool oneOf(int id, std::initializer_list<int> ids) {
    return std::ranges::count(ids, id) > 0;
}

// What the routine of each card takes for granted.
void checkShape(const UsePropResp& r) {
    const int id = r.propId;
    const auto& changes = r.sourceCellAndChangeCellAfterUseProps;
    // `at(0)` throws as well when there is no step at all.
    if (oneOf(id, {1, 2, 7, 8, 9, 15, 27, 1002})) require(!r.battleSteps.at(0).disappearCells.empty(), "no targets");
    // Comparing "is empty" with "is listed" by `!=` demands presence for exactly the listed
    // skills: missing and stray entries both fail. The next check is looser, as a listed skill may
    // still have changed nothing.
    require(r.triggerPoint.empty() != oneOf(id, {4, 6, 7, 14, 1003}), "trigger points");
    require(changes.empty() || oneOf(id, {3, 5, 10, 11, 14, 17, 20, 21, 24, 25, 28, 1004, 1007, 1009}), "changes");
    require(r.changeCells.size() == (oneOf(id, {12, 1008}) ? 2u : 0u), "swapped cells");
    require(r.Judgement.has_value() == (id == 12) && r.towerResp.empty() != (id == 13) &&
                r.theFool.has_value() == (id == 16) && r.useTheHighPriestess.empty() != (id == 17) &&
                r.chariots.empty() != (id == 18) && r.theWheelOfFortune.has_value() == (id == 19) &&
                r.arts.has_value() == (id == 20) && r.theQueen.empty() != (id == 21) &&
                r.theChaliceResp.has_value() == (id == 22) && r.theWands.empty() != (id == 23) &&
                r.eternalInfo.has_value() == (id == 27),
            "a card record is missing or stray");
    require(!r.theBlade || id == 26 || (id >= 1002 && id != 1004), "blades that nobody shows");
    if (id == 16) {
        // Looks for two consecutive cells that are not neighbours; reaching the end means the path
        // is unbroken.
        const auto& snake = r.theFool->greedySnake;
        require(!snake.empty() && std::ranges::adjacent_find(snake, std::not_fn(touches)) == snake.end(), "snake");
    }
    if (id == 14) {
        // The order of the changes counts: a recoloured ball has to touch a trigger point or a
        // ball recoloured before it, and then serves as a link for those after it.
        std::vector<Cell> chain = r.triggerPoint;
        for (const auto& change : changes) {
            const auto links = [&](const Cell& earlier) { return touches(earlier, change.changeCell); };
            require(std::ranges::any_of(chain, links), "an unlinked ball is never recoloured");
            chain.push_back(change.changeCell);
        }
    }
    if (id == 22) require(r.battleSteps.empty(), "the chalice plays only its own steps");
    if (id == 28) require(changes.size() <= 3, "more planets than anchors");
}

}  // namespace

// Of the field cells only the positions are kept, as frames. Two balls on one place are refused
// here already.
PlainReplay::PlainReplay(const std::vector<Cell>& board, FieldType field, const std::vector<FieldCellInfo>& fieldCells,
                         int actionsPerTurn)
    : field_(field), actionsPerTurn_(actionsPerTurn), actionsLeft_(actionsPerTurn) {
    for (const Cell& cell : board) place(cell, cell.x, cell.y);
    for (const auto& info : fieldCells) frames_.insert({info.cell.x, info.cell.y});
}

// Checked first because `[]` on the map would quietly create a ball in an empty place.
Cell& PlainReplay::ball(int x, int y) {
    require(balls_.contains({x, y}), fmt::format("no ball at {},{}", x, y));
    return balls_[{x, y}];
}

// The ball's own coordinates are rewritten along with its key, so the two agree after a move and
// the later comparison with the sent board can include them.
void PlainReplay::place(Cell cell, int x, int y) {
    cell.x = x;
    cell.y = y;
    require(balls_.emplace(Key{x, y}, cell).second, fmt::format("two balls at {},{}", x, y));
}

// Does nothing if the place is already empty, since overlapping blasts may name the same ball
// twice. It is collected once.
void PlainReplay::remove(int x, int y) {
    if (auto node = balls_.extract({x, y})) collected_.push_back(node.mapped());
}

// Works because `moveAll` lifts both balls before it puts either down.
void PlainReplay::exchange(const Cell& a, const Cell& b) {
    moveAll({{a.x, a.y, b.x, b.y}, {b.x, b.y, a.x, a.y}});
}

// A moving ball is off the board until it arrives, so no two moves can share one.
void PlainReplay::moveAll(const std::vector<mapMove>& moves) {
    // Lifting everything first lets swaps and whole rings move without a spare cell. A source
    // named twice fails on the second lift, a destination named twice on the second placing.
    std::vector<Cell> lifted;
    for (const mapMove& move : moves) {
        lifted.push_back(ball(move.srcX, move.srcY));
        balls_.erase({move.srcX, move.srcY});
    }
    for (std::size_t i = 0; i < moves.size(); ++i) place(lifted[i], moves[i].dstX, moves[i].dstY);
}

// Changes the colour alone; effect and frost stay as they were. `replace` overwrites the whole
// ball instead.
void PlainReplay::recolour(const Changes& changes) {
    for (const auto& change : changes) ball(change.sourceCell.x, change.sourceCell.y).color = change.changeCell.color;
}

void PlainReplay::replace(const std::vector<Cell>& cells) {
    for (const Cell& cell : cells) ball(cell.x, cell.y) = cell;
}

void PlainReplay::playSteps(const std::vector<BattleSteps>& steps, std::optional<std::vector<Cell>> firstSeeds) {
    for (const BattleSteps& step : steps) {
        std::vector<Key> seeds;
        // Given seeds apply to the first step only, and the exchange clears them for the rest.
        // Later steps start from the cells that vanish in their own line.
        if (const auto given = std::exchange(firstSeeds, std::nullopt)) {
            for (const Cell& cell : *given) seeds.push_back({cell.x, cell.y});
        } else {
            for (const auto [x, y] : step.disappearCells) seeds.push_back({x, y});
        }
        // Special balls in the line stay for now: they leave, or thaw, when their own record is
        // fired in the waves.
        for (const auto [x, y] : step.disappearCells) {
            if (!special(ball(x, y))) remove(x, y);
        }
        playWaves(step, std::move(seeds));
        // Placed after the blasts, because the spot must have been emptied, and before the fall,
        // so the new special drops with its column.
        for (const Cell& made : step.specialCells) {
            place(made, made.x, made.y);
            // Several new specials in one result still earn a single extra move, as the permission
            // is used up by the first.
            if (made.specialEffects <= SpecialEffect::rocket) extraMoveShown_ |= std::exchange(canExtraMove_, false);
        }
        fall(step.addCells);
    }
}

// Takes the step by value since records are struck off as they are played. A record adds new seeds
// only while being struck off, so the loop ends even if two specials name each other.
void PlainReplay::playWaves(BattleSteps step, std::vector<Key> seeds) {
    while (!seeds.empty()) {
        // The current wave is moved out of `seeds`, which leaves it free to collect the next wave
        // during the loop.
        for (const Key& seed : std::exchange(seeds, {})) {
            std::erase_if(step.specialDisappears, [&](const SpecialDisappear& fired) {
                if (Key{fired.specialCell.x, fired.specialCell.y} != seed) return false;
                fire(fired);
                for (const Cell& cell : fired.specialDisappearCells) seeds.push_back({cell.x, cell.y});
                return true;
            });
            // A frame goes when a wave reaches its cell, and it must have been shown before. On a
            // `dynamicBorder` field this also earns the extra move.
            if (std::erase_if(step.disappearFrames, [&](const Cell& cell) { return Key{cell.x, cell.y} == seed; })) {
                require(frames_.erase(seed) == 1, "a frame that was not shown is cleared");
                extraMoveShown_ |= field_ == FieldType::dynamicBorder;
            }
        }
    }
    // Anything left over would have gone off without a visible cause.
    require(step.specialDisappears.empty() && step.disappearFrames.empty(), "no wave reaches a special or a frame");
}

void PlainReplay::fire(const SpecialDisappear& fired) {
    const Cell& self = fired.specialCell;
    const bool isWorld = self.color == BallColor::world;
    // A hit on a frozen ball only removes the frost: it is collected, yet stays on the board.
    if (self.frozen) {
        collected_.push_back(ball(self.x, self.y));
        ball(self.x, self.y).frozen = false;
    } else if (!isWorld) {
        remove(self.x, self.y);
    }
    // A box removes just itself. The cells in its record still become seeds in `playWaves`.
    if (self.color == BallColor::box) return;
    for (const Cell& cell : fired.specialDisappearCells) {
        // Special balls within the blast are left for their own records. There are two exceptions:
        // a world ball takes everything that is not frozen, and one `garren` takes another.
        const bool bothGarren =
            self.specialEffects == SpecialEffect::garren && cell.specialEffects == self.specialEffects;
        if (isWorld ? !cell.frozen : bothGarren || !special(cell)) remove(cell.x, cell.y);
    }
}

void PlainReplay::fall(const std::vector<Cell>& newBalls) {
    for (int x = 0; x < 7; ++x) {
        // Fills each column from the bottom with the nearest ball above. With holes at 6 and 4,
        // the balls from 5, 3, 2, 1 and 0 move to 6, 5, 4, 3 and 2, leaving 0 and 1 for the new
        // ones.
        for (int target = 6; target > 0; --target) {
            for (int y = target - 1; y >= 0 && !balls_.contains({x, target}); --y) {
                if (balls_.contains({x, y})) moveAll({{x, y, x, target}});
            }
        }
    }
    for (const Cell& cell : newBalls) place(cell, cell.x, cell.y);
    // Seven by seven places. `place` refuses doubles, so a lower count means that too few new
    // balls were sent.
    require(balls_.size() == 49, "a hole is left");
}

void PlainReplay::play(const BattleResp& result) {
    collected_.clear();
    const std::vector<Cell>& swapped = result.changeCells;
    const bool isFree = std::ranges::count(swapped, BallColor::world, &Cell::color) > 0;
    // A paid move can always win its action back. A free one, with a world ball, can do so only
    // when an action has already been spent, as the turn's maximum is not exceeded.
    canExtraMove_ = !isFree || actionsLeft_ < actionsPerTurn_;
    if (!isFree) --actionsLeft_;
    // The record must show both balls as they were before the swap, so this comes ahead of any
    // change.
    for (const Cell& cell : swapped) require(ball(cell.x, cell.y) == cell, "a swapped ball is not as it was");

    // No swapped cells means that the turn was passed, which forfeits the actions left.
    if (swapped.empty()) {
        actionsLeft_ = 0;
    } else if (specialSwap(swapped.at(0), swapped.at(1))) {
        // The balls are not exchanged here; both cells serve as seeds and the records fire from
        // there.
        playSteps(result.battleSteps, swapped);
    } else {
        exchange(swapped[0], swapped[1]);
        playSteps(result.battleSteps);
    }
    for (const auto& change : result.worldsChange) replace({change.changeCell});
    // `board` holds moves, as in a shuffle, while the finished position is in `battleBoard`. Bombs
    // and blades are put down afterwards, at their places in the new order.
    moveAll(result.board);
    if (result.eternalBattle) replace(result.eternalBattle->eternalBombs);
    if (result.bladeBattle) replace(result.bladeBattle->addBlades);
    require(result.battleEnd.has_value() == result.round->isOver, "the end record");
    finish(*result.round, result.fieldCellInfoList, result.battleBoard);
}

void PlainReplay::play(const UsePropResp& result) {
    collected_.clear();
    // Comes first because the code below reads optional parts and fixed positions according to the
    // skill's id.
    checkShape(result);
    // A skill costs no action, so an extra move can show only if one has been spent. Skills below
    // 1002, and 1004, earn none.
    canExtraMove_ = result.propId >= 1002 && result.propId != 1004 && actionsLeft_ < actionsPerTurn_;
    playOwnPart(result);
    playSteps(result.battleSteps);
    if (result.arts && !result.arts->steps.empty()) {
        // These steps start at the special that fires first, not at a line, so its cell is given
        // as the seed.
        playSteps(result.arts->steps, std::vector{result.arts->steps[0].specialDisappears.at(0).specialCell});
    }
    moveAll(result.board);
    if (result.eternalInfo) replace(result.eternalInfo->bombList);
    if (result.theBlade) replace(result.theBlade->generateBladesAfterTrigger);
    require(!result.round->isOver, "a skill ends the match");
    finish(*result.round, result.fieldCellInfoList, result.battleBoard);
}

void PlainReplay::playOwnPart(const UsePropResp& result) {
    const int id = result.propId;
    const Changes& changes = result.sourceCellAndChangeCellAfterUseProps;
    if (oneOf(id, {3, 14, 20, 24, 1009})) recolour(changes);
    for (const auto& change : changes) {
        if (oneOf(id, {5, 17, 21, 25, 28, 1004})) ball(change.sourceCell.x, change.sourceCell.y) = change.changeCell;
        // Exchanged one after another, so a later pair acts on the board the earlier ones left.
        if (oneOf(id, {11, 1007})) exchange(change.sourceCell, change.changeCell);
    }
    if (oneOf(id, {12, 1008})) exchange(result.changeCells[0], result.changeCells[1]);
    if (id == 10) pushByMoon(changes);
    if (id == 26) replace(result.theBlade.value().generateBlades);
    if (const auto& wheel = result.theWheelOfFortune) {
        // The rings of one pass are gathered and moved together; the next pass starts from the
        // result.
        for (const auto& pass : {wheel->firstWheels, wheel->secondWheels, wheel->thirdWheels}) {
            std::vector<mapMove> moves;
            for (const auto& ring : pass.value()) moves.insert(moves.end(), ring.begin(), ring.end());
            moveAll(moves);
        }
    }
    // Colour, play, colour, play: the second set of changes refers to the board after the first
    // steps have fallen.
    if (const auto& chalice = result.theChaliceResp) {
        recolour(chalice->sourceCellAndChangeCellAfterUseProps1);
        playSteps(chalice->theChalice1);
        recolour(chalice->sourceCellAndChangeCellAfterUseProps2);
        playSteps(chalice->theChalice2);
    }
    for (const TheWand& wand : result.theWands) {
        require(!wand.moves.empty(), "an empty wand");
        std::vector<mapMove> both = wand.moves;
        // A wand lists one direction only, and the way back is added here to make it a swap: (1,2)
        // to (4,2) also brings (4,2) to (1,2).
        for (const mapMove& move : wand.moves) both.push_back({move.dstX, move.dstY, move.srcX, move.srcY});
        moveAll(both);
    }
}

// In hops of three columns and then two, the rightmost ball first; those it passes shift one to the left.
void PlainReplay::pushByMoon(const Changes& changes) {
    Changes pushes = changes;
    std::ranges::sort(pushes, std::greater{}, [](const auto& push) { return push.sourceCell.x; });
    for (const int hop : {3, 2, 2}) {
        // `at` refers into the sorted copy and keeps its new column between hops. From column 1 to
        // 6 a ball goes to 4, then to 6, and the last hop does nothing. Every ball makes its hop
        // before any starts the next.
        for (auto& [at, destination] : pushes) {
            for (const int end = std::min(at.x + hop, destination.x); at.x < end; ++at.x)
                exchange(at, {at.x + 1, at.y});
        }
    }
}

void PlainReplay::finish(const RoundInfo& round, const std::vector<FieldCellInfo>& fieldCells,
                         const std::vector<Cell>& board) {
    // On this field a new list replaces the frames shown so far; an empty list leaves them
    // standing.
    if (field_ == FieldType::flashFrame && !fieldCells.empty()) frames_.clear();
    for (auto [cell, extraParam] : fieldCells) {
        cell.scoreInField = extraParam;
        // On these two fields the listed cell is itself a ball, so the one on the board takes over
        // its state and its worth.
        if (field_ == FieldType::purpleSpecialCell || field_ == FieldType::orangeCowboy) replace({cell});
        frames_.insert({cell.x, cell.y});
    }
    require(board.size() == 49, "an incomplete board");
    for (const Cell& cell : board) {
        const Cell& shown = ball(cell.x, cell.y);
        // The condition is tested outside `require` so that the text is written only for a
        // mismatch and not for all 49 cells.
        if (shown != cell) require(false, "shown " + writeRecord(shown) + " but sent " + writeRecord(cell));
    }

    // The extra move counts as one, is reset for the next result and cannot lift the count above a
    // full turn.
    actionsLeft_ = std::min(actionsLeft_ + std::exchange(extraMoveShown_, false), actionsPerTurn_);
    require(round.leftNum == actionsLeft_, "the actions left are not those shown");
    // The side changes exactly when no action is left. `leftNum` above is therefore 0 on the last
    // result of a turn, and the refill comes only after both checks.
    require((round.red != red_) == (actionsLeft_ == 0), "the turn passes at the wrong time");
    if (std::exchange(red_, round.red) == round.red) return;
    actionsLeft_ = actionsPerTurn_;
    for (auto& [key, cell] : balls_) {
        require(cell.color != BallColor::world, "a world ball outlives its turn");
        // Done after the comparison, so the sent board still shows an invalid ball with its
        // effect, and the next result must show it as ordinary.
        if (std::exchange(cell.invalid, false)) cell.specialEffects = SpecialEffect::ordinary;
    }
}

}  // namespace orb
