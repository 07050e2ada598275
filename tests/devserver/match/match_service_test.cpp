/*
 * Plays whole matches through the hub, from the search to the settled rewards, against a robot or
 * a second player. Requests go in with `send`; what the clients would receive is queued per
 * address in `heard` and removed by `take`. Time stands still until `wait` moves it, so searches,
 * clocks, playbacks and repeats come due at exact moments. A match must have been met before
 * `room`, `game` or `move` can be used.
 */
#include "devserver/match/match_service.hpp"

#include <set>

#include "devserver/lobby/lobby_fixture.hpp"

namespace orb::dev {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const MatchReq normalMatch{BattleType::Normal, 1, 1001, 1002};

// Stands for the clients: every address is followed until it is put in `deaf`.
class Matches : public LobbyFixture {
protected:
    // Replaces the publish hook of the base class, so `pushed` is no longer filled. Messages are
    // queued rather than overwritten, because these tests check how many came and in what order.
    Matches() {
        hub.isRegistered = [this](const std::string& address) { return !deaf.contains(address); };
        hub.onPublish = [this](const std::string& address, const std::string& json) { heard[address].push_back(json); };
    }

    // Time moves in polls of 100 ms rather than one leap, so something started by one poll can
    // come due in a later one of the same wait.
    void wait(Millis span) {
        for (const Millis end = hub.now() + span; hub.now() < end;) hub.poll(hub.now() + 100);
    }

    // Unlike `ask`, a refusal does not throw, so tests can send requests that are meant to fail.
    // The outcome is usually read from the pushes.
    template <class Req>
    bool send(Player& from, const char* address, const Req& request) {
        return hub.request(from, address, writeRecord(request)).value().status == "success";
    }

    // What arrived on an address since it was last taken.
    template <class Record>
    std::vector<Record> take(const std::string& address) {
        std::vector<Record> records;
        // The queue is emptied as it is read, so a later call sees only newer messages.
        for (const auto& json : std::exchange(heard[address], {})) records.push_back(readRecord<Record>(json).value());
        return records;
    }

    std::vector<MatchResultInfo> invitations(const Player& to) {
        return take<MatchResultInfo>(TcpUrlConst::PublishMatch + to.id);
    }

    // A lone search is given to a robot about three seconds after it starts, so 3200 ms is enough.
    void meetRobot() {
        send(player, TcpUrlConst::Match, normalMatch);
        wait(3200);
        match = invitations(player).at(0);
    }

    // The player searches first and gets the first seat. The wait is far too short for a robot to
    // step in. `match` keeps the player's side and the rival's is returned, each with its own
    // addresses.
    MatchResultInfo meetRival() {
        send(player, TcpUrlConst::Match, normalMatch);
        send(rival, TcpUrlConst::Match, normalMatch);
        wait(200);
        match = invitations(player).at(0);
        return invitations(rival).at(0);
    }

    Room& room() { return *matches.roomOf(player); }
    const rules::Game& game() { return room().game(); }
    // The addresses are passed separately from the mover, so a test can send a move to the other
    // player's address.
    void move(Player& mover, const MatchResultInfo& its) {
        send(mover, TcpUrlConst::Battle, BattleReq{game().board().cells(rules::bestMove(game())), its.battleUrl});
    }
    // A turn can take several moves, so it repeats the best move until the round number changes or
    // the match is won.
    void playTurn() {
        for (const int round = game().round(); game().round() == round && !game().winner();) move(player, match);
    }
    // Returns -1 if the request brought no clock, or else the newest time in milliseconds.
    int askClock(bool turnStart) {
        send(player, TcpUrlConst::RoundTime, TimeReq{turnStart});
        const auto pushes = take<TimeResp>(match.roundTimeUrl);
        return pushes.empty() ? -1 : pushes.back().remainingTime;
    }
    BattleMessageResp fetch(int from) {
        return ask<BattleMessageResp>(TcpUrlConst::BattleMessage, BattleMessageReq{match.roomId, from});
    }

    // The fixed seed and first player make each run the same. The service is declared before the
    // rival, so it already exists when the rival logs in.
    MatchService matches{hub, {.seed = 11, .playerFirst = true}};
    Player& rival = *hub.findPlayer(logIn(hub, {false, true, "rival", ""}, "rival").playerId);
    MatchResultInfo match;
    std::set<std::string> deaf;
    std::map<std::string, std::vector<std::string>> heard;
};

TEST_F(Matches, ALoneSearchMeetsARobotSetUpByTheOptions) {
    // Options are set before the search because the robot and the board are made from them when
    // the match is found.
    matches.options() = {.fieldRule = 9, .battleRules = {5}, .playerFirst = false, .rounds = 2, .robotCard = 28};
    matches.options().robotPerks = {1009};
    send(player, TcpUrlConst::Match, normalMatch);
    wait(2900);
    EXPECT_THAT(invitations(player), IsEmpty());
    wait(300);
    match = invitations(player).at(0);
    EXPECT_TRUE(match.opponentInfo.isSyncTime && !match.red && match.totalRound == 2);
    EXPECT_EQ(match.opponentInfo.cardInfo.cardNum, 28);
    EXPECT_EQ(match.opponentInfo.cardInfo.maxCardEnergy, tables.card(28)->cost);
    EXPECT_EQ(match.fieldId, FieldType::burstFrame);
    EXPECT_THAT(match.fieldCellInfoList, SizeIs(3));
    EXPECT_EQ(match.rules.at(0).ruleId, RuleID::columnMul);
    // The robot begins, so its perk has already been played by the time the invitation is read.
    EXPECT_EQ(take<UsePropResp>(match.usePropUrl).at(0).propId, 1009);
    // The player holds no copy of card 1, so entering the match started its wait.
    EXPECT_TRUE(detail.freecardMap.contains(1));
}

TEST_F(Matches, ASearchCanBeCancelledUntilItIsMatchedAndNeedsAPlayableCard) {
    const auto cancel = [&] { return ask<QuitMatchResp>(TcpUrlConst::QuitMatch, QuitMatchReq{BattleType::Normal}); };
    EXPECT_EQ(ask<MatchResp>(TcpUrlConst::Match, MatchReq{BattleType::Normal, 28, 1001, 1002}).errorCode,
              MatchError::CardUnavailable);
    send(player, TcpUrlConst::Match, normalMatch);
    EXPECT_TRUE(cancel().success);
    // Longer than a robot takes to turn up, so a search that was still alive would have brought an
    // invitation.
    wait(5000);
    EXPECT_THAT(invitations(player), IsEmpty());
    meetRobot();
    EXPECT_FALSE(cancel().success);
}

TEST_F(Matches, TwoSearchesArePairedAndBothSeeEveryResultAndClock) {
    const MatchResultInfo theirs = meetRival();
    EXPECT_TRUE(match.red && !theirs.red && !match.opponentInfo.isSyncTime);
    EXPECT_EQ(theirs.opponentInfo.opponentId, player.id);
    EXPECT_EQ(theirs.board, match.board);

    // The clients are told one second less than the time the server allows.
    EXPECT_EQ(askClock(true), match.roundTime - 1000);
    EXPECT_THAT(heard[theirs.roundTimeUrl], SizeIs(1));
    move(player, match);
    EXPECT_THAT(heard[match.battleUrl], SizeIs(1));
    // Both sides receive the same text, though each on an address of its own.
    EXPECT_EQ(heard[theirs.battleUrl], heard[match.battleUrl]);
}

TEST_F(Matches, ARequestOutOfTurnOrPlaceHarmsNothing) {
    EXPECT_TRUE(refused(TcpUrlConst::Battle, BattleReq{}));
    const MatchResultInfo theirs = meetRival();
    // The rival is not on turn, neither on its own address nor on the player's; the player is on
    // turn but uses the rival's address. None of these may reach the log or start the clock.
    move(rival, theirs);
    move(rival, match);
    move(player, theirs);
    send(rival, TcpUrlConst::UseProp, UsePropReq{1001});
    send(rival, TcpUrlConst::RoundTime, TimeReq{true});
    EXPECT_TRUE(refused(TcpUrlConst::BattleMessage, BattleMessageReq{"elsewhere", 0}));
    EXPECT_THAT(room().log().entries(), IsEmpty());
    EXPECT_FALSE(room().clockRuns());

    // On turn there is an answer, or the client's input would stay locked.
    send(player, TcpUrlConst::Battle, BattleReq{{{99, 0}, {100, 0}}, match.battleUrl});
    EXPECT_FALSE(take<BattleResp>(match.battleUrl).at(0).success);
    EXPECT_EQ(game().board().cells(), match.board);
}

TEST_F(Matches, ARobotsTurnIsSentAheadAndTheLastResultCarriesTheRewards) {
    meetRobot();
    const int gold = detail.money;
    while (!game().winner()) playTurn();

    const auto moves = take<BattleResp>(match.battleUrl);
    // Moves and skills share one numbering from 0, so the last index plus one is the number of
    // both together.
    EXPECT_EQ(moves.size() + heard[match.usePropUrl].size(), moves.back().messageIndex + 1u);
    bool playersTurn = true;
    for (const BattleResp& result : moves) {
        // Only the robot's results carry a thinking time. Whose result it is follows from the
        // round in the one before, and the assertion has to stop the test here because the next
        // line reads the value.
        ASSERT_EQ(result.thinkTimeInfo.has_value(), !playersTurn);
        EXPECT_TRUE(playersTurn || (result.thinkTimeInfo->time >= 1000 && result.thinkTimeInfo->time <= 3000));
        playersTurn = result.round->red;
    }
    const BattleEnd end = moves.back().battleEnd.value();
    EXPECT_EQ(end.player1Info.playerId, player.id);
    EXPECT_EQ(end.player2Info.playerId, match.opponentInfo.opponentId);
    EXPECT_EQ(end.player1Info.score, game().player(0).score);
    EXPECT_EQ(detail.money, gold + end.player1Info.gotGold);
    EXPECT_GT(detail.money, gold);
}

// The turn shows 30 seconds. Ten pass before the perk is used, the eight of the playback do not
// count, and so 20 are left.
TEST_F(Matches, TheClockStandsDuringAPlaybackAndPassesTheTurnWhenItRunsOut) {
    meetRobot();
    askClock(true);
    wait(10'000);
    send(player, TcpUrlConst::UseProp, UsePropReq{1001});
    wait(8000);
    EXPECT_EQ(askClock(true), -1) << "the request that follows the turn's banner came after the action";
    EXPECT_EQ(askClock(false), 20'000);
    // The server allows one second more than it shows: with 20,000 on display the turn ends after
    // 21,000, so nothing may come at 20,900.
    wait(20'900);
    EXPECT_THAT(heard[match.battleUrl], IsEmpty());
    wait(100);
    const BattleResp ranOut = take<BattleResp>(match.battleUrl).at(0);
    // Running out of time is a successful result without changed cells that hands over the turn.
    EXPECT_TRUE(ranOut.success && ranOut.changeCells.empty() && !ranOut.round->red && !ranOut.thinkTimeInfo);

    move(player, match);
    EXPECT_THAT(heard[match.battleUrl], IsEmpty()) << "a late move landed in the next turn";
    EXPECT_EQ(askClock(true), 30'000);
}

TEST_F(Matches, AnOverdueClockRequestBringsTheLastResultAgainAndThenTheClock) {
    meetRobot();
    playTurn();
    // The original is taken out of the queue, so whatever is found there later is a repeat.
    const std::string last = std::exchange(heard[match.battleUrl], {}).back();
    // The player never asks for the clock. The server first sends the last result once more and
    // then starts the clock unasked.
    for (int second = 0; second < 120 && heard[match.roundTimeUrl].empty(); ++second) wait(1000);
    EXPECT_THAT(heard[match.battleUrl], ElementsAre(last));
    EXPECT_EQ(take<TimeResp>(match.roundTimeUrl).at(0).remainingTime, 30'000);
}

TEST_F(Matches, AMatchThatEverybodyLeftEndsAndIsForgotten) {
    meetRival();
    // With no address followed, nobody plays or asks for the clock, so the match has to end by
    // itself.
    hub.isRegistered = [](const std::string&) { return false; };
    wait(14 * 60'000);
    EXPECT_EQ(player.career.matches, 1);
    EXPECT_FALSE(matches.isBusy(player));
    // After 14 minutes the match is settled and the player is free to search; by 20 minutes the
    // room must be gone as well.
    wait(6 * 60'000);
    EXPECT_FALSE(matches.roomOf(player));
}

TEST_F(Matches, AReturningClientGetsWhatItMissedAndItsTime) {
    meetRobot();
    playTurn();
    const int robotsLast = room().log().entries().back().message.index;
    const auto thinks = [](const BattleMessage& m) {
        return readRecord<BattleResp>(m.message)->thinkTimeInfo.has_value();
    };
    // While the robot's move is the newest message, it still comes with its thinking time.
    EXPECT_TRUE(thinks(fetch(robotsLast).messages->at(0)));

    send(player, TcpUrlConst::UseProp, UsePropReq{1001});
    askClock(false);
    const auto missed = fetch(robotsLast).messages.value();
    ASSERT_THAT(missed, SizeIs(2));
    // Once the player has acted after it, the same move is sent without the thinking time.
    EXPECT_FALSE(thinks(missed[0]));
    EXPECT_TRUE(missed[1].index == robotsLast + 1 && missed[1].messageType == BattleMessage::skillResult);
    wait(5000);
    EXPECT_EQ(askClock(false), 30'000);

    // Asking beyond the last message brings no messages, but the clock is pushed all the same:
    // 30,000 less the two seconds waited.
    wait(2000);
    EXPECT_FALSE(fetch(robotsLast + 2).messages);
    EXPECT_EQ(take<TimeResp>(match.roundTimeUrl).at(0).remainingTime, 28'000);
}

TEST_F(Matches, TheInvitationAndTheLastResultAreRepeatedUntilTheyArrive) {
    matches.options().playerFirst = false;
    send(player, TcpUrlConst::Match, normalMatch);
    wait(3000);
    // The robot sits in the first seat, so the player's clock address is that of seat 1. As long
    // as it is not followed, the invitation is repeated and the robot does not begin.
    deaf = {room().timeUrl(1)};
    wait(3000);
    EXPECT_THAT(invitations(player), SizeIs(2));
    EXPECT_THAT(room().log().entries(), IsEmpty());
    deaf.clear();
    wait(3000);
    EXPECT_THAT(invitations(player), IsEmpty());

    hub.request(player, GMUrlConst::WinBattle, "");
    // Drops the first copy of the last result, so the one read below must be a repeat. Repeating
    // it does not count the match a second time.
    heard.clear();
    wait(60'000);
    EXPECT_TRUE(take<BattleResp>(room().battleUrl(1)).at(0).battleEnd.value().player2Info.isWin);
    EXPECT_EQ(player.career.matches, 1);
}

TEST_F(Matches, TestCommandsFillTheEnergyAndEndTheMatch) {
    meetRobot();
    hub.request(player, GMUrlConst::AddCardEnergy, "");
    // Skill 1 is that of the player's own card and needs the energy just filled.
    send(player, TcpUrlConst::UseProp, UsePropReq{1});
    EXPECT_TRUE(take<UsePropResp>(match.usePropUrl).at(0).success);
    // The first command ends the match; the second finds it over and sends no further result.
    hub.request(player, GMUrlConst::LoseBattle, "");
    hub.request(player, GMUrlConst::WinBattle, "");
    const auto results = take<BattleResp>(match.battleUrl);
    ASSERT_THAT(results, SizeIs(1));
    EXPECT_TRUE(results[0].round->isOver && !results[0].battleEnd->player1Info.isWin);
}

// A new search while a match is running counts as giving up: it is accepted, and the rival gets a
// final result as the winner.
TEST_F(Matches, SearchingAgainGivesUpTheMatchThatTheClientLeft) {
    const MatchResultInfo theirs = meetRival();
    EXPECT_EQ(ask<MatchResp>(TcpUrlConst::Match, MatchReq{BattleType::Normal, 2, 1001, 1002}).errorCode, 0);
    EXPECT_TRUE(take<BattleResp>(theirs.battleUrl).at(0).battleEnd.value().player2Info.isWin);
}

TEST_F(Matches, ALiveRobotPlaysLikeAPlayer) {
    // Assigning a whole set of options resets those not named, so the seed is given again.
    matches.options() = {.seed = 11, .playerFirst = false, .liveRobot = true};
    meetRobot();
    EXPECT_FALSE(match.opponentInfo.isSyncTime);
    EXPECT_THAT(room().log().entries(), IsEmpty());
    // The robot has seat 0, so the loop runs until its turn is over. Every logged result was
    // accompanied by one clock message, as in a match between two players.
    for (int second = 0; second < 120 && game().turn() == 0; ++second) wait(1000);
    EXPECT_EQ(heard[match.roundTimeUrl].size(), room().log().entries().size());
    EXPECT_FALSE(take<BattleResp>(match.battleUrl).at(1).thinkTimeInfo);
}

// Three matches run at once: the player and the rival each against a robot, and two robots against
// each other. The player is called first and invited only after reporting ready.
TEST_F(Matches, ATournamentMatchCallsItsPlayersAndAlwaysFindsAWinner) {
    std::array<std::optional<int>, 3> winners;
    const auto robot = [&] { return robotSeat(hub, {}, player); };
    const auto open = [&](Seat first, std::optional<int>& winner) {
        // The callback writes into `winners`, which must outlive the matches that report to it.
        matches.startMatch(first, robot(), {}, [&winner](const MatchProgress& progress) { winner = progress.winner; });
    };
    const MatchReq entry{BattleType::Tour, 1, 1001, 1002, 1};
    open(playerSeat(hub, player, entry), winners[0]);
    open(playerSeat(hub, rival, entry), winners[1]);
    open(robot(), winners[2]);
    wait(1000);
    EXPECT_THAT(heard[TcpUrlConst::PublishReady + player.id], SizeIs(1));
    EXPECT_THAT(invitations(player), IsEmpty());
    hub.request(player, TcpUrlConst::TcpReady, "");
    wait(2200);
    EXPECT_THAT(invitations(player), SizeIs(1));
    hub.request(player, GMUrlConst::WinBattle, "");

    wait(150'000);
    // The player wins by command from seat 0, the absent rival loses to seat 1, and the robots may
    // end either way as long as there is a winner.
    EXPECT_THAT(winners, ElementsAre(0, 1, testing::Ne(std::nullopt)));
    EXPECT_THAT(invitations(rival), IsEmpty());
    // Unlike a normal match, a tournament match does not start the wait of a free card.
    EXPECT_THAT(detail.freecardMap, IsEmpty());
}

}  // namespace
}  // namespace orb::dev
