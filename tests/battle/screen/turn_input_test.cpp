/*
 * Drags and taps as the player would, and checks which requests reach the server and how the board
 * looks after the answer. Requests collect in `moves` and `skills`, and the test answers them with
 * send(). A swap is previewed on the board before it is sent, so tests wait a moment before they
 * look at `moves`. Input then stays blocked until the result has come, and awaitTurn() stands
 * between an answer and further input. A result without `success` is a refusal, after which the
 * balls must be back where they were.
 */
#include "battle/scripted_match.hpp"

namespace orb {
namespace {

class Turn : public ScriptedMatch {
protected:
    // The energy travels in an idle result, which leaves the turn with the player as long as he is
    // the first mover.
    void gainEnergy(int energy) {
        BattleResp result = idleMove();
        result.round->cardEnergy = energy;
        send(result);
        awaitTurn();
    }
    // Needs a move in `moves`, since back() on an empty vector is undefined. The answer names the
    // same cells as the move that it refuses.
    void refuseMove() { send(BattleResp{.changeCells = moves.back().changeCells}); }
    // Where the ball is drawn, which can differ from the place of its cell while a swap is
    // pending.
    static Vec2 placeOf(int x, int y) { return view().board().GetBall(x, y)->node().position; }
};

TEST_F(Turn, ADragPicksTheNeighbourThatItPointsTo) {
    // Rows count downwards but travel counts upwards, so (0, -40) leads from row 3 to row 4. With
    // (40, 25) the longer axis decides; (40, 40) is a tie and leads to row 2.
    const struct {
        const char* what;
        CellCoordinate from;
        Vec2 travel;
        std::optional<CellCoordinate> to;
    } cases[] = {
        {"too short", {3, 3}, {6, 7}, {}},
        {"off the board", {0, 3}, {-40, 0}, {}},
        {"mostly right", {3, 3}, {40, 25}, {{4, 3}}},
        {"down", {3, 3}, {0, -40}, {{3, 4}}},
        {"a tie goes up", {3, 3}, {40, 40}, {{3, 2}}},
    };
    start();
    for (const auto& c : cases) {
        // Emptied so that the count below is of this drag alone.
        moves.clear();
        const Vec2 from = GameUtil::countBallPos(c.from);
        drive.drag(from, from + c.travel);
        drive.wait(0.3);
        ASSERT_EQ(moves.size(), c.to ? 1u : 0u) << c.what;
        if (!c.to) continue;
        // The cells are sent as they were before the swap, the dragged one first.
        EXPECT_THAT(moves[0].changeCells, ElementsAre(dealt(c.from.x, c.from.y), dealt(c.to->x, c.to->y))) << c.what;
        EXPECT_EQ(moves[0].battleUrl, found.battleUrl);
        refuseMove();
        // Only the way back is left to play, because the preview has already shown the swap. The
        // opponent's refused swap, which is played both ways, takes 0.4 seconds.
        EXPECT_THAT(secondsOfPlayback(), Lasts(0.2));
        awaitTurn();
        EXPECT_EQ(drive::cellsOnShow(), found.board);
    }
}

TEST_F(Turn, ARefusedSpecialSwapSlidesBack) {
    dealt(0, 0).specialEffects = dealt(1, 0).specialEffects = SpecialEffect::bomb;
    start();
    drive::swapCells(drive, {0, 0}, {1, 0});
    drive::swapCells(drive, {5, 5}, {5, 6});
    drive.wait(0.3);
    EXPECT_EQ(moves.size(), 1u) << "input is blocked until the result";
    // Two specials are not exchanged in the preview: both are drawn in one place until the server
    // answers.
    EXPECT_EQ(placeOf(0, 0), placeOf(1, 0));
    refuseMove();
    awaitTurn();
    EXPECT_EQ(drive::cellsOnShow(), found.board);
    // The cells compared above hold no drawn position, so the slide back needs a check of its own.
    EXPECT_EQ(placeOf(0, 0), GameUtil::countBallPos({0, 0}));
}

TEST_F(Turn, TheOpponentsRefusedSwapIsShownAndUndone) {
    found.red = false;
    start();
    server().hub().push(found.roundTimeUrl, TimeResp{30'000});
    drive.wait(0.1);
    drive::swapCells(drive, {5, 5}, {5, 6});
    send(BattleResp{.changeCells = {dealt(0, 0), dealt(1, 0)}});
    EXPECT_EQ(onShow(0, 0).color, dealt(1, 0).color);
    EXPECT_THAT(secondsOfPlayback(), Lasts(0.4));
    EXPECT_EQ(drive::cellsOnShow(), found.board);
    EXPECT_THAT(moves, IsEmpty());
}

TEST_F(Turn, ThatRunsOutDuringAPreviewTakesItBackUnsent) {
    start();
    // No wait follows, because the result must arrive before the preview is over and the move is
    // sent.
    drive::swapCells(drive, {0, 0}, {1, 0});
    // Checked here because the result's battleBoard is the first deal too, which could hide a swap
    // that was not taken back.
    afterReplay = [&] { EXPECT_EQ(drive::cellsOnShow(), found.board); };
    send(idleMove(false));
    drive.wait(1);
    EXPECT_THAT(moves, IsEmpty());
}

TEST_F(Turn, TheClockBarEmptiesWithTheServersTime) {
    found.roundTime = 16'000;
    // Without an answer to its clock request the client keeps the bar full until the test pushes a
    // time.
    answersClock = false;
    start();
    const Image& bar = *drive.get("selfTimeBar").get<Image>();
    EXPECT_EQ(bar.fillAmount, 1);
    server().hub().push(found.roundTimeUrl, TimeResp{15'000});
    drive.wait(3);
    // Times are in milliseconds. After 3 of 15 seconds 12 are left, and 12 / 15 = 0.8. Measured
    // against the 16 seconds of roundTime it would be 0.75.
    EXPECT_NEAR(bar.fillAmount, 0.8, 0.005);
    server().hub().push(found.roundTimeUrl, TimeResp{10'000});
    // The new time replaces the 12 seconds that were left, so the bar is empty after 10.
    EXPECT_NEAR(secondsUntil([&] { return bar.fillAmount == 0; }), 10, 0.05);
    EXPECT_TRUE(drive::playerMayMove()) << "only the server ends a turn";
}

TEST_F(Turn, ABannedTargetSaysWhyAndLeavesThePerkArmed) {
    found.myInfo.cardInfo.fieldPropNum1 = CardId::ChangeRocket;
    // Assigning a whole Cell also resets x and y, which fits only the cell at (0, 0); for (1, 0)
    // the one field is set instead. This ball breaks both rules, so its tip shows which is tested
    // first.
    dealt(0, 0) = {.color = BallColor::box, .frozen = true};
    dealt(1, 0).frozen = true;
    start();
    drive.tap("btnSkill1");
    drive::tapCell(drive, {0, 0});
    EXPECT_EQ(tip(), localized("cardSkill_error1")) << "the first rule that refuses";
    drive::tapCell(drive, {1, 0});
    EXPECT_EQ(tip(), localized("cardSkill_error2"));
    // btnSkill1 is not pressed again, so this tap counts only if the perk stayed armed through
    // both refusals.
    drive::tapCell(drive, {2, 0});
    drive.wait(0.1);
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_THAT(*skills[0].choseCells, ElementsAre(dealt(2, 0)));
}

TEST_F(Turn, ARefusedPerkCanBeTriedAgain) {
    start();
    drive.tap("btnSkill1");
    drive.wait(0.5);
    shot("aiming");
    drive::tapCell(drive, {2, 2});
    drive.wait(0.1);
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0].propId, CardId::Hummer);
    EXPECT_THAT(*skills[0].choseCells, ElementsAre(dealt(2, 2)));

    send(UsePropResp{.propId = CardId::Hummer});
    EXPECT_EQ(tip(), localized("use_prop_fail_1002"));
    EXPECT_FALSE(drive.visible("skillMask"));
    awaitTurn();
    drive.tap("btnSkill1");
    EXPECT_TRUE(drive.visible("skillMask"));
}

TEST_F(Turn, TheFirstOfTwoTargetsIsDroppedByASecondPress) {
    start();
    drive.tap("btnSkill2");
    drive::tapCell(drive, {1, 1});
    drive::tapCell(drive, {1, 1});
    // While a perk is aimed, a drag counts as a press on its first cell, here (2, 2), and not as a
    // move.
    drive::swapCells(drive, {2, 2}, {2, 3});
    drive::tapCell(drive, {5, 0});
    drive.wait(0.5);
    EXPECT_THAT(moves, IsEmpty());
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_THAT(*skills[0].choseCells, ElementsAre(dealt(2, 2), dealt(5, 0)));
}

TEST_F(Turn, WhateverEndsAnAimingGivesTheCardBack) {
    found.myInfo.cardInfo.cardNum = CardId::Judgement;
    const struct {
        const char* what;
        std::function<void()> end;
    } cases[] = {
        {"cancel", [&] { drive.tap("btnCancel1"); }},
        {"refusal",
         [&] {
             // With this card aimed, the drag chooses its cells and is sent as a skill. No other
             // case sends one, hence at(0).
             drive::swapCells(drive, {0, 0}, {1, 0});
             drive.wait(0.3);
             send(UsePropResp{.propId = CardId::Judgement, .changeCells = *skills.at(0).choseCells});
         }},
        {"the turn passing",
         [&] {
             BattleResp timeOut = idleMove(false);
             // The result that ends the player's turn restates the 5, since the card must be ready
             // again when the turn returns.
             timeOut.round->cardEnergy = 5;
             send(timeOut);
             send(idleMove(true));
         }},
    };
    start();
    EXPECT_FALSE(drive.visible("btnCardSkill"));
    gainEnergy(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        drive.tap("btnCardSkill");
        drive.wait(1.5);
        shot("aiming_card");
        EXPECT_FALSE(drive.visible("btnCardSkill"));
        EXPECT_FALSE(CardEffView::Instance()->idle());
        c.end();
        awaitTurn();
        EXPECT_TRUE(drive.visible("btnCardSkill"));
        EXPECT_FALSE(drive.visible("skillMask"));
        EXPECT_TRUE(CardEffView::Instance()->idle());
        EXPECT_EQ(drive::cellsOnShow(), found.board);
    }
    drive::swapCells(drive, {0, 0}, {1, 0});
    drive.wait(0.3);
    // One in all, so the drag made while the card was aimed did not count as a move.
    EXPECT_EQ(moves.size(), 1u) << "a drag is a move again";
}

TEST_F(Turn, ASecondPressDisarmsAPerk) {
    start();
    drive.tap("btnSkill2");
    drive.tapAt(drive.get("btnSkill2").worldPosition());
    EXPECT_FALSE(drive.visible("skillMask"));
    // The perk takes two targets, so a single tap would send nothing even if it were still armed.
    drive::tapCell(drive, {1, 1});
    drive::tapCell(drive, {2, 2});
    drive.wait(0.1);
    EXPECT_THAT(skills, IsEmpty());
}

TEST_F(Turn, ACardWithoutATargetIsSentAtOnceAndCostsMoreNextTime) {
    start();
    gainEnergy(5);
    drive.tap("btnCardSkill");
    drive.wait(0.1);
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_FALSE(skills[0].choseCells);
    send(UsePropResp{.propId = CardId::Star,
                     .success = true,
                     .round = RoundInfo{.red = true, .fieldCardInfo1 = {1002, false}, .fieldCardInfo2 = {1008, true}}});
    awaitTurn();
    // The first use cost 5; the 2 that follows it in cardInfo is added for the next one, which
    // makes 7.
    EXPECT_EQ(drive.text("selfPro"), "0/7");
    EXPECT_FALSE(drive.visible("btnCardSkill"));
    EXPECT_FALSE(drive.get("btnSkill1").get<Button>()->interactable());
    EXPECT_TRUE(drive.get("btnSkill2").get<Button>()->interactable());
}

}  // namespace
}  // namespace orb
