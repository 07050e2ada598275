/*
 * Checks the match rules on small hand-made positions, where cleared cells, score and remaining
 * actions can be worked out beforehand. A test usually puts a few balls on a board that has no
 * line and no move, makes one move or uses one skill, and reads the returned record; a fixed seed
 * settles the balls that drop in. Some results are also handed to `PlainReplay`, which has to
 * reach the same board from the same start. The refusal tests compare the written record of a
 * later move with that of an undisturbed game.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "devserver/rules/plain_replay.hpp"
#include "devserver/rules/robot.hpp"
#include "engine/json/record.hpp"

namespace orb::rules {
namespace {

using enum SpecialEffect;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Neutral colours with no line and no move, under the given balls.
std::vector<Cell> quietBoardWith(const std::vector<Cell>& balls) {
    // The four colours repeat in tiles of two by two, so equal colours lie two apart and a swap
    // brings at most two together: row 0 reads 0 1 0 1, and swapping its first two gives 1 0 0 1.
    // The given balls then overwrite their places, which relies on `allSpots` and `indexOf` using
    // the same order.
    std::vector<Cell> board;
    for (const auto [x, y] : allSpots()) board.push_back({x, y, neutralColors[x % 2 + y % 2 * 2]});
    for (const Cell& ball : balls) board[indexOf(ball.coordinate())] = ball;
    return board;
}

std::vector<Cell> balls(BallColor color, const Spots& spots) {
    std::vector<Cell> cells;
    for (const auto [x, y] : spots) cells.push_back({x, y, color});
    return cells;
}

// Drags the ball at (2,5) down into the bottom row, y = 6, where (0,6) and (1,6) are waiting.
const Spots slideDown{{2, 5}, {2, 6}};

// `slideDown` completes a line of three in the bottom left corner.
rules::Setup lineOfThree(BallColor color = BallColor::blue) {
    // The seed is fixed because callers count on what drops in afterwards: the scoring test needs
    // exactly one step, with no lucky second line.
    return {.seed = 3, .board = quietBoardWith(balls(color, {{0, 6}, {1, 6}, {2, 5}}))};
}

// Counts distinct cells, the fired specials included. A column and a row through one cell come to
// 7 + 7 - 1 = 13, since the crossing counts once.
std::size_t clearedBy(const BattleSteps& step) {
    Spots spots = step.disappearCells;
    for (const SpecialDisappear& fired : step.specialDisappears) {
        spots = joined(spots, {fired.specialCell.coordinate()});
        for (const Cell& cell : fired.specialDisappearCells) spots = joined(spots, {cell.coordinate()});
    }
    return spots.size();
}

TEST(Board, IsDealtWithNoLineAndAMoveUnderEveryFieldRule) {
    // 240 seeds over 12 field rules deal 20 boards under each.
    for (int seed = 0; seed < 240; ++seed) {
        const Game game({.seed = static_cast<std::uint64_t>(seed), .field = static_cast<FieldType>(seed % 12)});
        EXPECT_TRUE(game.board().lined().empty() && !game.board().isStuck()) << seed;
    }
}

// `from` lies beside (3,3) and outside the line, and the drag into (3,3) completes it. In "four
// across" the ball drops from (3,2) between (2,3) and (4,3), closing columns 1 to 4.
TEST(Move, ALongOrBentLineLeavesASpecialWhereTheBallLandedAndEarnsAMove) {
    const struct {
        const char* what;
        Spots resting;
        Spot from;
        SpecialEffect reward;
    } cases[] = {
        {"three", {{1, 3}, {2, 3}}, {3, 2}, ordinary},
        {"four across", {{1, 3}, {2, 3}, {4, 3}}, {3, 2}, transverse},
        {"four down", {{3, 2}, {3, 4}, {3, 5}}, {2, 3}, vertical},
        {"L", {{1, 3}, {2, 3}, {3, 4}, {3, 5}}, {3, 2}, bomb},
        {"T", {{2, 3}, {4, 3}, {3, 4}, {3, 5}}, {3, 2}, bomb},
        {"five", {{1, 3}, {2, 3}, {4, 3}, {5, 3}}, {3, 2}, rocket},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Game game({.seed = 3, .board = quietBoardWith(balls(BallColor::red, joined(c.resting, {c.from})))});
        const BattleResp result = game.move({c.from, {3, 3}});
        const BattleSteps& step = result.battleSteps.at(0);
        // The landing place is cleared with the rest, and the special is then made on that same
        // spot, so (3,3) appears in both lists.
        EXPECT_THAT(step.disappearCells, testing::UnorderedElementsAreArray(joined(c.resting, {{3, 3}})));
        if (c.reward == ordinary) {
            EXPECT_THAT(step.specialCells, IsEmpty());
        } else {
            EXPECT_THAT(step.specialCells, ElementsAre(Cell{3, 3, BallColor::red, c.reward}));
        }
        // A turn has two actions. The move takes one, and a line that leaves a special gives it
        // back.
        EXPECT_EQ(result.round->leftNum, c.reward == ordinary ? 1 : 2);
    }
}

TEST(Move, ASpecialSwapFiresBothWhereTheDraggedBallLands) {
    const struct {
        SpecialEffect dragged, other;
        std::size_t cleared;
    } cases[] = {{vertical, vertical, 13}, {bomb, transverse, 21}, {bomb, bomb, 25}, {rocket, rocket, 22}};
    for (const auto& c : cases) {
        // The two specials differ in colour from each other, so no line of theirs is involved: the
        // cells counted come from the blasts.
        const auto board = quietBoardWith({{2, 3, BallColor::red, c.dragged}, {3, 3, BallColor::blue, c.other}});
        const BattleResp result = Game({.board = board}).move({{2, 3}, {3, 3}});
        EXPECT_EQ(clearedBy(result.battleSteps.at(0)), c.cleared);
        // The replay starts from the same board and throws if the record does not lead to the
        // board that was sent.
        EXPECT_NO_THROW(PlainReplay(board, FieldType::ordinary, {}, actionsPerTurn).play(result));
    }
}

TEST(Move, EndsWithAShuffleWhenNoMoveIsLeft) {
    // With no balls added, this board has no move at all, which the assertion confirms before the
    // turn is passed.
    const auto board = quietBoardWith({});
    Game game({.board = board});
    ASSERT_TRUE(game.board().isStuck());
    const BattleResp result = game.passTurn();
    EXPECT_FALSE(game.board().isStuck());
    EXPECT_NO_THROW(PlainReplay(board, FieldType::ordinary, {}, actionsPerTurn).play(result));
}

// A refusal names the two swapped balls when they are neighbours on the board, even if the swap is
// not allowed, and names nothing when the spots do not form such a pair.
TEST(Refusal, OfAMoveChangesNothingAndNamesOnlyARealSwap) {
    const struct {
        const char* what;
        Spots spots;
        std::size_t named;
    } cases[] = {
        {"no line", {{4, 4}, {4, 5}}, 2},        {"world ball and frozen ball", {{5, 0}, {6, 0}}, 2},
        {"not neighbours", {{2, 4}, {2, 6}}, 0}, {"off the board", {{0, 6}, {-1, 6}}, 0},
        {"one cell twice", {{2, 6}, {2, 6}}, 0}, {"one cell", {{2, 6}}, 0},
    };
    rules::Setup setup = lineOfThree();
    // Places 5 and 6 are (5,0) and (6,0), the pair used by the second case.
    setup.board[5].color = BallColor::world;
    setup.board[6].frozen = true;
    // The yardstick: the same legal move in a game where nothing was refused. Comparing the
    // complete written records also catches a refusal that used up a random number, since other
    // balls would then drop in.
    const std::string undisturbed = writeRecord(Game(setup).move(slideDown));
    for (const auto& c : cases) {
        Game game(setup);
        const BattleResp result = game.move(c.spots);
        EXPECT_FALSE(result.success) << c.what;
        EXPECT_THAT(result.changeCells, SizeIs(c.named)) << c.what;
        EXPECT_TRUE(writeRecord(game.move(slideDown)) == undisturbed) << c.what;
    }
}

// Card 12 is aimed by a swap and names both balls when refused; perk 1008 takes two taps on the
// same cells and names none.
TEST(Refusal, OfASkillChangesNothingAndNamesCellsOnlyWhenAimedByASwap) {
    const struct {
        const char* what;
        int energy, id;
        Spots targets;
        std::size_t named;
    } cases[] = {
        {"a swap with no line", 8, 12, {{4, 4}, {4, 5}}, 2},
        {"too little energy", 7, 12, slideDown, 2},
        {"another card", 8, 1, {}, 0},
        {"two taps with no line", 8, 1008, {{4, 4}, {4, 5}}, 0},
        {"a target off the board", 8, 1008, {{4, 4}, {7, 5}}, 0},
        {"no target", 8, 1008, {}, 0},
        {"nothing to set off", 8, 1010, {}, 0},
        {"a perk not brought", 8, 1002, {{1, 1}}, 0},
        {"no such skill", 8, 500, {}, 0},
    };
    for (const auto& c : cases) {
        rules::Setup setup = lineOfThree();
        // Card 12 at a cost of 8, with two perks. Card 1 and perk 1002 are refused because they
        // are not in this loadout.
        setup.loadouts[0] = {12, 8, {1008, 1010}};
        setup.startEnergy = c.energy;
        Game game(setup);
        const UsePropResp result = game.useSkill(c.id, c.targets);
        EXPECT_FALSE(result.success) << c.what;
        EXPECT_EQ(result.propId, c.id);
        EXPECT_THAT(result.changeCells, SizeIs(c.named)) << c.what;
        // Both games start with the same energy, so their records agree only if the refused skill
        // cost nothing and moved nothing.
        EXPECT_TRUE(writeRecord(game.move(slideDown)) == writeRecord(Game(setup).move(slideDown))) << c.what;
    }
}

TEST(Skill, APerkWorksOnceAndACardCostsMoreEachTime) {
    Game game({.startEnergy = 8});
    const RoundInfo afterPerk = game.useSkill(1001, {}).round.value();
    // Using the first perk closes that perk and leaves the second open.
    EXPECT_FALSE(afterPerk.fieldCardInfo1.canUsed);
    EXPECT_TRUE(afterPerk.fieldCardInfo2.canUsed);
    EXPECT_FALSE(game.useSkill(1001, {}).success);
    EXPECT_TRUE(game.useSkill(1, {}).success);
    EXPECT_EQ(game.player(0).cardCost, 8 + cardCostStep);
    // Neither the perk nor the card has used up an action.
    EXPECT_EQ(game.actionsLeft(), actionsPerTurn);
}

TEST(Skill, TheLastingCardsActOnLaterMoves) {
    // Returns the game itself, so the checks below continue from the state the card left behind.
    // The fixed seed keeps that state the same on every run.
    const auto afterCard = [](int card) {
        Game game({.seed = 4, .loadouts = {{{card}}}, .startEnergy = 8});
        EXPECT_TRUE(game.useSkill(card, {}).success);
        return game;
    };
    // `at(0)` throws when the board holds no such ball, so a card that placed nothing fails here
    // and not further down.
    const auto first = [](const Game& game, SpecialEffect effect) {
        return game.board().where([&](const Cell& ball) { return ball.specialEffects == effect; }).at(0);
    };

    Game coins = afterCard(25);
    EXPECT_GE(clearedBy(coins.useSkill(1002, {first(coins, garren)}).battleSteps.at(0)), 16u);

    // The copy is taken before anything else happens, so the perk and the move are both tried on
    // the state the card left.
    Game blades = afterCard(26), sameBlades = blades;
    EXPECT_THAT(blades.useSkill(1002, {first(blades, blade)}).theBlade.value().generateBladesAfterTrigger,
                Not(IsEmpty()));
    EXPECT_THAT(sameBlades.move(bestMove(sameBlades)).bladeBattle.value().addBlades, Not(IsEmpty()));

    Game aeon = afterCard(27);
    EXPECT_THAT(aeon.move(bestMove(aeon)).eternalBattle.value().eternalBombs, SizeIs(1));

    Game world = afterCard(28);
    // Swapping a world ball is free, which is why the turn still has its full number of actions
    // after the move.
    EXPECT_EQ(world.move(bestMove(world)).round->leftNum, actionsPerTurn);
    // World balls may not outlast the turn, so passing has to change the two that are left.
    EXPECT_THAT(world.passTurn().worldsChange, SizeIs(2));
}

// Three red balls score 3. Doubling gives 6, and with the second rule 3 x 2 x 4 = 24, so factors
// multiply and do not add. The 4 is seventh in its list and the line lies in the seventh row, y =
// 6. The last rule leaves the score alone and yields one energy per ball.
TEST(BattleRules, MultiplyScoresAndShareEnergy) {
    const struct {
        std::vector<RuleItem> rules;
        int score, energy;
    } cases[] = {
        {{}, 3, 0},
        {{{RuleID::columnMul, {3, 2}}}, 6, 0},
        {{{RuleID::columnMul, {3, 2}}, {RuleID::horizonMul, {1, 1, 1, 1, 1, 1, 4, 9}}}, 24, 0},
        {{{RuleID::RBEnegry}}, 3, 3},
    };
    for (const auto& c : cases) {
        rules::Setup setup = lineOfThree(BallColor::red);
        setup.rules = c.rules;
        const BattleResp result = Game(setup).move(slideDown);
        ASSERT_THAT(result.battleSteps, SizeIs(1));
        EXPECT_EQ(result.round->score, c.score);
        EXPECT_EQ(result.round->cardEnergy, c.energy);
    }
}

TEST(BattleRules, UnderHighestTurnTheBestRoundDecides) {
    Game game({.rules = {{RuleID::highestTurn}}, .rounds = 3});
    std::array<std::vector<int>, 2> rounds;
    BattleResp result;
    while (!game.winner()) {
        // The seat is read before the move, because afterwards the turn may already have passed.
        // `roundScore` is noted only then, when the round of that seat is complete.
        const int seat = game.turn();
        result = game.move(bestMove(game));
        if (game.turn() != seat) rounds[seat].push_back(result.round->roundScore);
    }
    EXPECT_EQ(std::accumulate(rounds[0].begin(), rounds[0].end(), 0), game.player(0).score);
    // The end record reports the best round and not the total, although the player's own score
    // still adds up all rounds.
    EXPECT_EQ(result.battleEnd->player1Info.score, std::ranges::max(rounds[0]));
    EXPECT_EQ(result.battleEnd->player1Info.opponentScore, std::ranges::max(rounds[1]));
    EXPECT_EQ(result.battleEnd->player1Info.isWin, std::ranges::max(rounds[0]) > std::ranges::max(rounds[1]));
}

// With one round and two passes the score is level, so the match goes on as round 2 with the first
// player to move again.
TEST(Rounds, ATieGoesToDrawRoundsButNotForEver) {
    Game game({.rounds = 1});
    EXPECT_FALSE(game.passTurn().round->draw);
    const RoundInfo tied = game.passTurn().round.value();
    EXPECT_TRUE(tied.draw && tied.red && tied.roundNum == 2 && !tied.isOver);

    // A copy, so that one tied position can be played to both endings: here the first player
    // scores and wins once the opponent passes.
    Game decided = game;
    while (decided.turn() == 0) decided.move(bestMove(decided));
    EXPECT_TRUE(decided.passTurn().battleEnd.value().player1Info.isWin);

    // Four more passes make two scoreless draw rounds. The first three end nothing; the fourth
    // closes the match in favour of the second player.
    for (int turn = 0; turn < 3; ++turn) EXPECT_FALSE(game.passTurn().battleEnd);
    EXPECT_TRUE(game.passTurn().battleEnd.value().player2Info.isWin);
}

TEST(FieldRule, EachFramePaysWhenItsBallIsHit) {
    const auto hammerFrame = [](FieldType field, int idleTurns = 0) {
        Game game({.seed = 3, .field = field, .board = lineOfThree(BallColor::red).board});
        // An even number of idle turns brings the first seat back, and it is this seat that uses
        // the perk.
        for (int turn = 0; turn < idleTurns; ++turn) game.passTurn();
        const Cell framed = game.field().frames(game.board()).at(0).cell;
        const UsePropResp result = game.useSkill(1002, {framed.coordinate()});
        EXPECT_EQ(result.battleSteps.at(0).disappearFrames.at(0), framed);
        return result;
    };
    const UsePropResp flash = hammerFrame(FieldType::flashFrame, 2);
    ASSERT_THAT(flash.battleSteps, SizeIs(1));
    // The ball under the frame is worth 1, and the frame adds 12 to it.
    EXPECT_EQ(flash.round->score, 1 + 12);
    EXPECT_EQ(flash.fieldCellInfoList.at(0).extraParam, 6);
    EXPECT_EQ(hammerFrame(FieldType::highEnergyFrame).round->cardEnergy, 3);
    // The perk is aimed at a single ball, so at least four of the cells cleared here are due to
    // the frame.
    EXPECT_GE(clearedBy(hammerFrame(FieldType::burstFrame).battleSteps[0]), 5u);
}

// The balls lie in the top row, so nothing above them falls when they go. The arrow at (4,0)
// clears columns 4, 5 and 6, one point for each ball.
TEST(FieldRule, EachOfItsBallsIsWorthWhatItShowsOrClearsWhatItShould) {
    const struct {
        const char* what;
        Cell ball;
        int score;
    } cases[] = {
        {"leaf", {2, 0, BallColor::green, ordinary, false, false, FieldEffects::greenLeaf, 3}, 3},
        {"box", {3, 0, BallColor::box}, 8},
        {"frozen", {.x = 3, .color = BallColor::red, .frozen = true}, 3},
        {"cowboy", {3, 0, BallColor::red, cowboy}, 4},
        {"arrow", {4, 0, BallColor::red, arrowRight}, 3},
    };
    for (const auto& c : cases) {
        Game game({.seed = 3, .board = quietBoardWith({c.ball})});
        const UsePropResp result = game.useSkill(1002, {c.ball.coordinate()});
        ASSERT_THAT(result.battleSteps, SizeIs(1)) << c.what;
        EXPECT_EQ(result.round->score, c.score) << c.what;
    }

    Game lit({.seed = 3, .field = FieldType::highlightElement, .board = quietBoardWith({})});
    // Colour and worth are read from the game, as the seed chooses them; hitting any ball of that
    // colour must pay exactly the announced score.
    const HighLightInfo light = lit.field().highlight().value();
    EXPECT_EQ(lit.useSkill(1002, {lit.board().ofColor(light.highLightColor)[0]}).round->score, light.highLightScore);
}

}  // namespace
}  // namespace orb::rules
