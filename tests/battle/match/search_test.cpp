/*
 * Follows the search for an opponent on a scripted server: refused, timed out, cancelled in vain,
 * and successful. search() enters the match game and lets the request go out, findOpponent()
 * pushes the match found, and each request to quit is noted in `quits` and answered as mayQuit
 * says.
 */
#include "battle/scripted_match.hpp"
#include "framework/views/ui_manager.hpp"

namespace orb {
namespace {

class Search : public ScriptedMatch {
protected:
    void SetUp() override {
        takeOverServer();
        server().hub().on<QuitMatchReq>(TcpUrlConst::QuitMatch, [this](dev::Player&, const QuitMatchReq& asked) {
            quits.push_back(asked.roomType);
            return QuitMatchResp{mayQuit};
        });
    }

    void search() {
        match().EnterMatchGame(CardId::Star, BattleType::Daily);
        drive.wait(0.1);
    }
    void findOpponent() { server().hub().push(TcpUrlConst::PublishMatch + player().id, found); }
    // Counts the player's own subscriptions under a prefix, which shows both doubled ones and ones
    // left behind.
    long registrations(const char* prefix) {
        return std::ranges::count(server().registrations(), prefix + player().id);
    }

    std::vector<BattleType> quits;
    bool mayQuit = true;
};

TEST_F(Search, ThatIsRefusedSaysWhyAndSubscribesNothingTwice) {
    searchError = 3;
    search();
    EXPECT_EQ(tip(), localized("error_code_3"));
    EXPECT_FALSE(match().matchViewOpen());

    searchError = 0;
    search();
    search();
    // Three calls to search() make only two requests, because the last one comes while a search is
    // already running.
    EXPECT_EQ(searches.size(), 2u);
    EXPECT_EQ(registrations(TcpUrlConst::PublishReady), 1);
    EXPECT_EQ(registrations(TcpUrlConst::PublishMatch), 1);
}

TEST_F(Search, GivesUpAfterThirtySeconds) {
    search();
    drive.wait(1.5);
    shot("search");
    // Together with the waits before it this makes 29.9 s: the label already reads 30 s, but
    // nothing has been sent. The next 0.3 s cross the limit.
    drive.wait(28.3);
    EXPECT_THAT(quits, IsEmpty());
    EXPECT_EQ(drive.text("elapsed"), localized("match_useTime", {"00m:30s"}));
    drive.wait(0.3);
    EXPECT_THAT(quits, ElementsAre(BattleType::Daily));
    EXPECT_EQ(tip(), localized("match_quit"));
    EXPECT_FALSE(match().matchViewOpen());
    EXPECT_EQ(registrations(TcpUrlConst::PublishReady) + registrations(TcpUrlConst::PublishMatch), 0);
}

TEST_F(Search, GoesOnAfterARefusedCancel) {
    mayQuit = false;
    search();
    drive.tap("MatchingView/btnCancel");
    drive.wait(0.1);
    EXPECT_EQ(tip(), localized("cup_tips_notQuite"));
    // This passes the thirty-second limit too, and still no second request to quit goes out.
    drive.wait(31);
    EXPECT_EQ(quits.size(), 1u);
    EXPECT_TRUE(drive.visible("findPart"));
}

TEST_F(Search, ShowsTheOpponentForTwoSecondsAndHoldsEarlyResultsBack) {
    found.red = false;
    watchBoard();
    search();
    EXPECT_EQ(drive.text("sName"), player().detail.nickName);
    findOpponent();
    drive.until("enemyPart");
    EXPECT_EQ(drive.text("eName"), "对手");
    EXPECT_FALSE(drive.visible("sPlate")) << "the player's own plate leaves with the search";
    drive.wait(0.8);
    shot("opponent");
    // The result arrives 0.8 s into the two seconds of the opponent's display, which leaves 1.2 s
    // in which it may not play.
    deliver(record(idleMove()));
    EXPECT_THAT(secondsUntil([&] { return !drive.visible("MatchingView"); }), Lasts(1.2));
    EXPECT_THAT(played, IsEmpty());
    drive.wait(3);
    EXPECT_THAT(played, ElementsAre(0));
    EXPECT_THAT(clocks, IsEmpty());
    EXPECT_EQ(registrations(TcpUrlConst::PublishMatch), 0);
}

}  // namespace
}  // namespace orb
