// Each result is played exactly once, in order and one at a time, however it travels.
#include "battle/scripted_match.hpp"

namespace orb {
namespace {

// Adds a robot opponent and a forced reconnection to the scripted match. record() only puts a
// result on the server's list, where a fetch finds it, and returns its index; deliver() pushes the
// result of that index. A record() without deliver() is therefore a push that got lost. The tests
// then compare the indexes in `played` and the starting indexes in `fetches`.
class ResultOrder : public ScriptedMatch {
protected:
    // The client holds such a result back until the robot's clock has run for thinkMillis. `red`
    // says who has the turn afterwards; in a match from startOnRobotsTurn(), false gives it to the
    // player.
    BattleResp robotMove(int thinkMillis, bool red = false) const {
        BattleResp result = idleMove(red);
        result.thinkTimeInfo = {thinkMillis};
        return result;
    }

    void startOnRobotsTurn() {
        found.red = false;
        found.opponentInfo.isSyncTime = true;
        start();
    }

    // Returns as the banner of the robot's second turn begins. The player's turn before it was played during its own
    // banner and had no clock, so the robot's clock was last started in its first turn.
    void startRobotsSecondTurn() {
        startOnRobotsTurn();
        deliver(record(robotMove(2500, false)));
        drive.untilTrue("the robot's first turn", [&] { return played.size() == 1; });
        deliver(record(idleMove(true)));
        drive.untilTrue("the player's turn", [&] { return played.size() == 2; });
        EXPECT_THAT(clocks, IsEmpty());
    }

    // The count is taken before the cut, so that only a fetch made by the reconnection ends the
    // wait. The fetched results may still be unplayed on return.
    void reconnect() {
        const auto before = fetches.size();
        server().cutConnections();
        drive.untilTrue("the reconnection", [&] { return fetches.size() > before; });
    }
};

TEST_F(ResultOrder, AGapIsFetchedAndTheTurnGoesOn) {
    start();
    // Result 0 is never pushed, so result 1 arrives first and leaves a gap. The single fetch from
    // 0 fills it, and both play in order.
    record(slowMove());
    deliver(record(slowMove()));
    drive.wait(4);
    EXPECT_THAT(fetches, ElementsAre(0));
    EXPECT_THAT(played, ElementsAre(0, 1));
    EXPECT_THAT(clocks, ElementsAre(false));
    EXPECT_TRUE(drive::playerMayMove());
}

TEST_F(ResultOrder, AClockThatCannotBeTheOpponentsRevealsThatHisLastResultWasLost) {
    found.red = false;
    start();
    const auto pushClock = [&](int millis) {
        server().hub().push(found.roundTimeUrl, TimeResp{millis});
        drive.wait(4);
    };
    // The two clocks agree with one running turn: 25 s, and 21 s after a wait of 4 s. Another 4 s
    // later the same turn would have about 17 s left, so the 30 s pushed below can only belong to
    // a new turn, and the client fetches the result that it missed.
    pushClock(25'000);
    pushClock(21'000);
    EXPECT_THAT(fetches, IsEmpty());

    record(idleMove(false));
    pushClock(30'000);
    EXPECT_THAT(fetches, ElementsAre(0));
    drive.untilTrue("the player's turn", drive::playerMayMove, 2);
}

TEST_F(ResultOrder, ARepeatCostsOneRequestAndIsNotPlayed) {
    start();
    // The repeat comes once right behind the original and once 3 s later. Either way the client
    // answers an index that it already has by asking for the one after it.
    for (const double delay : {0.0, 3.0}) {
        fetches.clear();
        send(slowMove());
        drive.wait(delay);
        deliver(view().msgIndex);
        drive.wait(3);
        EXPECT_THAT(fetches, ElementsAre(view().msgIndex + 1));
        EXPECT_TRUE(drive::playerMayMove());
    }
    EXPECT_THAT(played, ElementsAre(0, 1));
}

// This server lists every fetch from a result before the one asked for.
TEST_F(ResultOrder, AFetchedResultThatWasPlayedIsNeitherPlayedNorAskedForAgain) {
    start();
    send(idleMove());
    record(idleMove());
    // The client has result 0 and asks from 1, but the reply starts at 0. It has to drop the first
    // entry by its index, or result 0 would play twice.
    fetchOverlap = 1;
    reconnect();
    drive.wait(2);
    EXPECT_THAT(fetches, ElementsAre(1));
    EXPECT_THAT(played, ElementsAre(0, 1));
}

TEST_F(ResultOrder, ThoseThatArriveDuringAPlaybackWaitAndLeaveItsOutcomeAlone) {
    start();
    BattleResp first = slowMove();
    first.round->score = 7;
    send(first);
    BattleResp second = idleMove(false);
    second.round->score = 9;
    second.battleBoard[0].color = BallColor::yellow;
    record(second);
    record(slowMove(false));
    // Result 2 overtakes result 1 while result 0 is playing. Neither may be applied yet: when
    // result 0 is done, the turn is still the player's and cell (0, 0) is not yet yellow. The
    // order is also no reason to fetch, because result 1 is there before it is needed.
    deliver(2);
    deliver(1);

    drive.untilTrue("the first playback", [&] { return !played.empty(); });
    EXPECT_TRUE(match().selfRound());
    EXPECT_EQ(onShow(0, 0), dealt(0, 0));
    drive.wait(5);
    EXPECT_THAT(played, ElementsAre(0, 1, 2));
    EXPECT_EQ(drive.text("selfScore"), "9");
    EXPECT_THAT(fetches, IsEmpty());
    EXPECT_THAT(clocks, IsEmpty()) << "the turn is the opponent's";
}

// The turn that the second result gives the player is over before its banner is, so its clock is not asked for.
TEST_F(ResultOrder, ATurnThatAFetchedResultOvertakesAsksForNoClock) {
    start();
    record(idleMove(false));
    record(idleMove(true));
    BattleResp runOut = slowMove(false);
    runOut.battleSteps.resize(12);
    record(runOut);
    reconnect();
    drive.untilTrue(
        "the backlog", [&] { return played.size() == 3; }, 8);
    drive.wait(1);
    EXPECT_THAT(clocks, IsEmpty());
    EXPECT_FALSE(match().selfRound());
}

TEST_F(ResultOrder, AFailingFetchIsRepeatedFiveTimesAndThenLeftToTheNextResult) {
    start();
    refusesFetch = true;
    record(idleMove());
    deliver(record(idleMove()));
    // The first fetch and its repeats are spread over time: three after 2.5 s and six, one plus
    // five repeats, after 12.5 s, each asking from 0. No more follow until a later push shows the
    // gap again.
    drive.wait(2.5);
    EXPECT_EQ(fetches.size(), 3u);
    drive.wait(10);
    EXPECT_EQ(fetches, std::vector(6, 0));

    refusesFetch = false;
    deliver(record(idleMove()));
    drive.wait(1);
    EXPECT_THAT(played, ElementsAre(0, 1, 2));
}

TEST_F(ResultOrder, AnUnreadableFetchedResultIsPassedOver) {
    start();
    // The broken text goes on the list by hand and takes index 0. Passing over it must still move
    // the expected index on, or result 1 would wait for good.
    results.push_back({0, BattleMessage::skillResult, "{broken"});
    deliver(record(idleMove()));
    drive.wait(1);
    EXPECT_THAT(played, ElementsAre(1));
    EXPECT_TRUE(drive::playerMayMove());
}

TEST_F(ResultOrder, AMoveLostWithTheLineIsTakenBackAndTheTurnGoesOn) {
    start();
    // The swap shows at once, before the server has answered. The reconnection brings no result
    // for it, so the board must return to the one that was dealt.
    drive::swapCells(drive, {0, 0}, {1, 0});
    drive.wait(0.5);
    EXPECT_EQ(onShow(0, 0).color, dealt(1, 0).color);
    reconnect();
    drive.wait(1);
    EXPECT_EQ(drive::cellsOnShow(), found.board);
    EXPECT_THAT(clocks, ElementsAre(false));
    EXPECT_TRUE(drive::playerMayMove());
}

TEST_F(ResultOrder, ALostFirstClockIsAskedForAgain) {
    answersClock = false;
    start();
    answersClock = true;
    reconnect();
    drive.wait(1);
    EXPECT_THAT(clocks, ElementsAre(true));
    EXPECT_TRUE(drive::playerMayMove());
}

TEST_F(ResultOrder, TheLastResultIsFetchedAfterAReconnection) {
    start();
    record(slowMove(false));
    record(lastMove({.isWin = true, .score = 12}));
    reconnect();
    drive.until("ResultView");
    EXPECT_THAT(played, ElementsAre(0, 1));
    EXPECT_EQ(drive.text("ResultView/selfScore"), "12");
}

TEST_F(ResultOrder, TheRobotsResultsAreReleasedByItsClock) {
    startOnRobotsTurn();
    // The robot moves first, so `red` keeps the turn with it.
    deliver(record(robotMove(2500, true)));
    deliver(record(robotMove(1000, false)));
    // start() returns half a second into the robot's clock, so the first result is due 2.5 - 0.5 =
    // 2.0 s from here. The second, already delivered, has its 1.0 s counted from the playing of
    // the first, not from the start of the turn.
    const double sinceClockStart = 0.5;
    EXPECT_NEAR(secondsUntil([&] { return played.size() == 1; }), 2.5 - sinceClockStart, 0.06);
    EXPECT_NEAR(secondsUntil([&] { return played.size() == 2; }), 1.0, 0.04);
    EXPECT_TRUE(awaitTurn());
    EXPECT_THAT(clocks, ElementsAre(true));
}

// The think time counts from the start of the robot's turn, whenever the server's clock comes.
TEST_F(ResultOrder, AClockPushDuringTheRobotsTurnLeavesItsThinkTimeAlone) {
    startOnRobotsTurn();
    deliver(record(robotMove(2500, true)));
    const double sinceClockStart = 0.5 + 1.0;
    drive.wait(1.0);
    // This is what a 30-second turn shows after 1.5 s: 28,500 ms. It fits the running turn, so
    // nothing is fetched, and the result stays due 2.5 - 1.5 = 1.0 s from now.
    server().hub().push(found.roundTimeUrl, TimeResp{static_cast<int>((30 - sinceClockStart) * 1000)});
    EXPECT_NEAR(secondsUntil([&] { return played.size() == 1; }), 2.5 - sinceClockStart, 0.06);
    EXPECT_THAT(fetches, IsEmpty());
}

// A result played during the banner of the robot's turn starts the robot's clock, so its next think time counts from
// this turn and not from where its last one left off.
TEST_F(ResultOrder, AResultHandedOverDuringTheRobotsBannerStartsItsClock) {
    startRobotsSecondTurn();
    deliver(record(robotMove(2000, true)));
    deliver(record(idleMove(true)));
    deliver(record(robotMove(1000, false)));
    drive.untilTrue("the handed-over results", [&] { return played.size() == 4; });
    // Result 4 has to come a full second after result 3 gave the robot the turn. A clock still
    // running from the robot's first turn would release it earlier.
    EXPECT_NEAR(secondsUntil([&] { return played.size() == 5; }), 1.0, 0.06);
    EXPECT_THAT(played, ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(fetches, IsEmpty());
}

TEST_F(ResultOrder, AFetchedResultPlayedDuringTheRobotsBannerStartsItsClock) {
    startRobotsSecondTurn();
    record(idleMove(true));
    record(robotMove(1000, false));
    reconnect();
    drive.untilTrue("the fetched result", [&] { return played.size() == 3; });
    EXPECT_NEAR(secondsUntil([&] { return played.size() == 4; }), 1.0, 0.06);
    EXPECT_THAT(played, ElementsAre(0, 1, 2, 3));
}

TEST_F(ResultOrder, TheRobotGoesOnAfterARefusedMoveAndARefusedSkill) {
    startOnRobotsTurn();
    // Neither this reply nor the next has a round in it, so they are refusals: they use up indexes
    // 0 and 1 without counting as played, and the board is the dealt one after each replay.
    deliver(record(BattleResp{.changeCells = {dealt(0, 0), dealt(1, 0)}, .thinkTimeInfo = ThinkTimeInfo{600}}));
    deliver(record(UsePropResp{.propId = CardId::Bomb, .thinkTimeInfo = ThinkTimeInfo{600}}));
    deliver(record(robotMove(600, false)));
    afterReplay = [&] { EXPECT_EQ(drive::cellsOnShow(), found.board); };
    EXPECT_TRUE(awaitTurn(6));
    EXPECT_THAT(played, ElementsAre(2));
    EXPECT_THAT(fetches, IsEmpty());
}

TEST_F(ResultOrder, AGapInTheRobotsQueueIsFetched) {
    startOnRobotsTurn();
    record(robotMove(1000, true));
    deliver(record(robotMove(1000, false)));
    EXPECT_TRUE(awaitTurn(6));
    EXPECT_THAT(fetches, ElementsAre(0));
    EXPECT_THAT(played, ElementsAre(0, 1));
}

TEST_F(ResultOrder, ABacklogOfTheRobotsResultsAndLaterOnesIsPlayedThrough) {
    startOnRobotsTurn();
    record(slowMove(true));
    record(robotMove(3000, true));
    record(robotMove(3000, false));
    record(idleMove(true));
    record(robotMove(500, false));
    reconnect();
    drive.untilTrue(
        "the backlog", [&] { return played.size() == 5; }, 8);
    EXPECT_THAT(played, ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(fetches, ElementsAre(0));
    EXPECT_TRUE(awaitTurn(3));
}

TEST_F(ResultOrder, TheRobotsAnswerRevealsThatThePlayersResultWasLost) {
    found.opponentInfo.isSyncTime = true;
    start();
    // Result 0 gives the robot the turn but is never pushed; the robot's result 1 then shows the
    // gap.
    record(idleMove(false));
    deliver(record(robotMove(500, true)));
    drive.wait(3);
    EXPECT_THAT(played, ElementsAre(0, 1));
}

TEST_F(ResultOrder, AMatchWithoutAnEndRecordReturnsToTheLobbyAndLeavesNothingBehind) {
    start();
    BattleResp last = slowMove();
    last.round->isOver = true;
    send(last);
    deliver(record(idleMove()));
    drive.untilGone("GameCoreView");
    EXPECT_FALSE(match().matchViewOpen());
    EXPECT_THAT(log.errors(), testing::HasSubstr("without an end record"));

    // The indexes start again at 0 in the new room. Had the old match left its last index or its
    // waiting result behind, result 0 would look like a repeat and cost a fetch, or something
    // would play before it.
    found.roomId = "next";
    start();
    EXPECT_THAT(played, IsEmpty());
    send(idleMove());
    drive.wait(1);
    EXPECT_THAT(played, ElementsAre(0));
    EXPECT_THAT(fetches, IsEmpty());
}

}  // namespace
}  // namespace orb
