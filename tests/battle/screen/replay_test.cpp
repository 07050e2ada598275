/*
 * Plays made-up server results to a running client and checks what it shows and for how long. A
 * test calls start(), builds a BattleResp with moveOf() or idleMove(), and hands it to send(),
 * which returns in the frame in which playback begins, so times are measured from there. Specials
 * are put on the board with place() before the step that sets them off. The battleBoard of a
 * result stays the first deal whatever its steps clear, so what the replay itself made of the
 * balls is read during playback or in afterReplay.
 */
#include "battle/screen/battle_places.hpp"
#include "battle/screen/turn_input.hpp"
#include "battle/scripted_match.hpp"

namespace orb {
namespace {

class Replay : public ScriptedMatch {
protected:
    // The step goes into an idle result, so the turn comes back to the first mover and one test
    // can send several moves in a row.
    BattleResp moveOf(BattleSteps step) const {
        BattleResp result = idleMove();
        result.battleSteps = {std::move(step)};
        return result;
    }

    // Puts the special on the board, as the server would have before.
    void place(const Cell& special) { view().board().changeBallTempEff(std::vector{special}); }
};

TEST_F(Replay, EachKindOfClearRemovesItsTargetInItsTimeAndHoldsTheWave) {
    using enum SpecialEffect;
    // Times are in seconds from the start of playback. The specials leave x and y out and so lie
    // at (0, 0), the cell that the step clears.
    const struct {
        const char* what;
        Cell special;
        double targetLeaves, wave;
    } cases[] = {
        {"line", {.specialEffects = transverse}, 0, 0.25},
        {"bomb", {.specialEffects = bomb}, 0, 0.25},
        {"rocket", {.specialEffects = rocket}, 1.333, 1.5},
        {"garren", {.specialEffects = garren}, 1.8, 1.9},
        {"blade", {.color = BallColor::green, .specialEffects = blade}, 0.8335, 0.8335},
        {"cowboy", {.specialEffects = cowboy}, 0.633, 1.0},
        {"world", {.color = BallColor::world}, 1.1, 1.2},
        {"frozen", {.frozen = true}, 1.0, 1.7},
    };
    start();
    for (const auto& c : cases) {
        place(c.special);
        // Taken anew in each case, because the handle empties when its ball is destroyed.
        const Handle<GameBall> target = view().board().GetBall(3, 0);
        send(moveOf({.disappearCells = {{0, 0}}, .specialDisappears = {{c.special, {dealt(3, 0)}}}}));
        // `gone` counts from the start of playback and secondsOfPlayback() from the moment the
        // target left, so their sum is the whole wave. For the rocket that is about 1.333 + 0.167
        // = 1.5.
        const double gone = secondsUntil([&] { return !target; });
        EXPECT_THAT(gone, Lasts(c.targetLeaves, 2)) << c.what;
        // Nothing falls in the top row, so one frame follows the wave.
        EXPECT_THAT(gone + secondsOfPlayback(), Lasts(c.wave, 2)) << c.what;
    }
}

TEST_F(Replay, AWaveWaitsForItsSlowestClearAndPlaysEachSoundOnce) {
    start();
    const Cell bomb1{.x = 0, .specialEffects = SpecialEffect::bomb},
        bomb2{.x = 1, .specialEffects = SpecialEffect::bomb};
    const Cell rocket{.x = 2, .specialEffects = SpecialEffect::rocket}, box{.x = 3, .color = BallColor::box};
    for (const Cell& cell : {bomb1, bomb2, rocket, box}) place(cell);
    send(moveOf({.disappearCells = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
                 .specialDisappears = {{bomb1}, {bomb2}, {rocket}, {box}}}));
    // Four specials and the plain ball at (4, 0) are cleared, and 49 - 5 = 44. The cells are
    // vacated at the start of the wave, although it goes on for 3 seconds.
    EXPECT_EQ(drive::cellsOnShow().size(), 44u);
    EXPECT_THAT(sounds, ElementsAre("clean", "clean_boom", "clean_fireworks"));
    EXPECT_THAT(secondsOfPlayback(), Lasts(3.0, 2));
}

TEST_F(Replay, BallsFallAndNewOnesStackAboveTheBoard) {
    start();
    // Listed in the order of rows 0, 2, 1, so each ball must be placed by its own y and not by its
    // position in the list.
    const std::vector<Cell> added{{2, 0, BallColor::yellow}, {2, 2, BallColor::green}, {2, 1, BallColor::purple}};
    send(moveOf({.disappearCells = {{2, 4}, {2, 5}, {2, 6}}, .addCells = added}));
    // The clear takes the first 0.25 seconds. After it the new balls already belong to their final
    // cells, while their nodes still stand three rows higher: y = 2 starts at row -1, y = 0 at row
    // -3.
    drive.wait(0.25);
    for (const Cell& cell : added) {
        EXPECT_EQ(onShow(2, cell.y), cell);
        EXPECT_EQ(view().board().GetBall(cell)->node().position, GameUtil::countBallPos({2, cell.y - 3}));
    }
    // Rows 4 to 6 were emptied, so the ball of row 3 drops to row 6, as far as the new ones fall.
    EXPECT_EQ(onShow(2, 6).color, dealt(2, 3).color);
    EXPECT_THAT(secondsOfPlayback(), Lasts(GameUtil::countBallTime(0, 3)));
}

TEST_F(Replay, ANewSpecialOutlivesTheLaterWavesOfItsStep) {
    start();
    const Cell first{.x = 0, .specialEffects = SpecialEffect::bomb},
        second{.x = 1, .specialEffects = SpecialEffect::bomb};
    const Cell made{.x = 2, .specialEffects = SpecialEffect::vertical};
    place(first);
    place(second);
    afterReplay = [&] { EXPECT_EQ(onShow(2, 0), made); };
    // The first bomb takes the second, which in the next wave takes the ball dealt at (2, 0), the
    // very cell where `made` appears. Clearing that cell without regard to which ball is meant
    // would take the new special too. Two waves of 0.25 seconds make 0.5.
    send(moveOf({.disappearCells = {{0, 0}, {2, 0}},
                 .specialCells = {made},
                 .specialDisappears = {{first, {second}}, {second, {dealt(2, 0)}}}}));
    EXPECT_TRUE(drive.visible("extraMoveAni"));
    EXPECT_THAT(secondsOfPlayback(), Lasts(0.5, 1));
}

TEST_F(Replay, OnlyAMoveShowsItsNewGarrenBall) {
    start();
    const Cell garren{.specialEffects = SpecialEffect::garren};
    const BattleResp move = moveOf({.disappearCells = {{0, 0}}, .specialCells = {garren}});
    std::vector<bool> made;
    // Nothing is added at (0, 0) and nothing can fall into the top row, so the cell is empty
    // unless the garren ball was made there. Null is an expected answer, which is why onShow() is
    // not used.
    afterReplay = [&] { made.push_back(view().board().GetBall(0, 0) != nullptr); };
    send(move);
    secondsOfPlayback();
    UsePropResp skill{.propId = CardId::Shuffle, .success = true};
    // Steps, round and board are those of the move, so a different outcome comes from the message
    // being a skill.
    skill.battleSteps = move.battleSteps;
    skill.round = move.round;
    skill.battleBoard = move.battleBoard;
    send(skill);
    secondsOfPlayback();
    EXPECT_THAT(made, ElementsAre(true, false));
}

TEST_F(Replay, EnergyFliesToTheMoverFromHisOwnColourOrUnderItsRuleFromBoth) {
    using enum BallColor;
    const struct {
        const char* what;
        bool movesFirst, bothFeed;
        BallColor cleared;
        std::optional<Vec2> bar;
    } cases[] = {
        {"his own colour", true, false, blue, BattlePlaces::selfEnergy},
        {"the opponent's colour", true, false, red, {}},
        {"the opponent's colour under the rule", true, true, red, BattlePlaces::selfEnergy},
        {"a neutral colour under the rule", true, true, green, {}},
        {"the opponent clears his own", false, false, blue, BattlePlaces::enemyEnergy},
        {"the opponent clears the player's", false, false, red, {}},
    };
    for (const auto& c : cases) {
        // Blue feeds whoever moves first and red the other, although the flag for moving first is
        // called `red`. With movesFirst false, blue therefore goes to the opponent's bar.
        found.red = c.movesFirst;
        // The bool serves as a count: one rule for true, an empty list for false.
        found.rules.assign(c.bothFeed, RuleItem{RuleID::RBEnegry, {}, "rule_energy"});
        dealt(3, 0).color = c.cleared;
        start();
        send(moveOf({.disappearCells = {{3, 0}}}));
        // Stops 0.05 seconds before the flight ends, when the effect still exists and is close to
        // its bar.
        drive.wait(AddEnergyEff::stayTime + AddEnergyEff::aniTime - 0.05);
        ASSERT_EQ(drive.visible("AddEnergyEff"), c.bar.has_value()) << c.what;
        if (c.bar) {
            EXPECT_LT(glm::distance(drive.get("AddEnergyEff").worldPosition(), *c.bar), 30) << c.what;
        }
        match().showResultView();
        drive.wait(0.1);
    }
}

TEST_F(Replay, ABallThatLostItsCellToAnotherGoesOnceThePlayerMayMove) {
    start();
    const Handle<GameBall> stale = view().board().GetBall(2, 2);
    // The old ball loses its cell but not its node, and fill() then puts a new ball with the same
    // data there.
    view().board().removeFromDict(*stale);
    view().board().fill({dealt(2, 2)});
    view().input().block();
    drive.wait(0.1);
    EXPECT_TRUE(stale);

    view().input().unblock();
    drive.wait(0.1);
    EXPECT_FALSE(stale);
    EXPECT_EQ(drive::cellsOnShow(), found.board);
}

TEST_F(Replay, AShuffleMovesTheBallsAndThenShakesThem) {
    start();
    BattleResp result = idleMove();
    // Each entry leads from one cell to another, and the three form a ring, so no ball is lost.
    // The moves must count as simultaneous: (1, 0) holds colour 1 and goes to (6, 6), but if (0,
    // 0) had been moved onto it first, colour 0 would arrive instead.
    result.board = {{0, 0, 1, 0}, {1, 0, 6, 6}, {6, 6, 0, 0}};
    afterReplay = [&] {
        EXPECT_EQ(onShow(6, 6).color, dealt(1, 0).color);
        EXPECT_EQ(drive::cellsOnShow().size(), 49u);
    };
    send(result);
    EXPECT_THAT(secondsOfPlayback(), Lasts(1.0));
}

TEST_F(Replay, NonsenseFromTheServerNeverStallsTheTurn) {
    found.roundTime = -5;
    found.roundNum = 99;
    found.totalRound = -1;
    found.myInfo.cardInfo.maxCardEnergy = 0;
    start();
    // At the limits of int, even x + 1 or y - 1 would overflow if it were computed before a range
    // check.
    const Cell far{.x = std::numeric_limits<int>::max(), .y = std::numeric_limits<int>::min()};
    BattleResp result = moveOf({.disappearCells = {far.coordinate()}, .addCells = {far}, .specialCells = {far}});
    for (int kind = 0; kind < 13; ++kind) {
        Cell special = far;
        special.specialEffects = static_cast<SpecialEffect>(kind);
        result.battleSteps[0].specialDisappears.push_back({special, {far}});
    }
    result.changeCells = {dealt(0, 0)};
    // The first entry leads off the board, the second comes from outside it.
    result.board = {{0, 0, 9, 9}, {-1, -1, 0, 0}};
    result.worldsChange = {{far, far}};
    result.battleBoard.push_back(far);

    send(result);
    EXPECT_TRUE(awaitTurn(5));
    send(BattleResp{.success = true});
    EXPECT_TRUE(awaitTurn(1));
    send(BattleResp{.changeCells = {far, dealt(0, 0)}});
    EXPECT_TRUE(awaitTurn(1));
    server().hub().push(found.roundTimeUrl, TimeResp{0});
    drive.wait(1);
    EXPECT_EQ(drive.get("selfTimeBar").get<Image>()->fillAmount, 0);
    EXPECT_EQ(drive::cellsOnShow(), found.board);
    // Counts the nodes as well, since a ball can be left behind without a cell.
    EXPECT_EQ(view().board().node().children().size(), 49u);
}

}  // namespace
}  // namespace orb
