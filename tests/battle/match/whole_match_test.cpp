/*
 * Plays whole matches against the server's robot, from the start to the result screen. The
 * parameterized test does so twice under each field rule, and two more cover a live opponent's
 * clock and the doubled reward.
 */
#include "engine/ui/image.hpp"
#include "framework/text/localization_manager.hpp"
#include "support/battle_test.hpp"

namespace orb {
namespace {

class WholeMatch : public BattleTest, public testing::WithParamInterface<int> {};

TEST_P(WholeMatch, IsPlayedToItsResultAsFirstAndAsSecondMover) {
    options.server.match.fieldRule = GetParam();
    options.server.match.rounds = 3;
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "moving first" : "moving second");
        options.server.match.playerFirst = first;
        // Gives each match its own seed: rule 0 uses 1 and 0, rule 11 uses 23 and 22.
        options.server.match.seed = 2 * GetParam() + first;
        startMatch();
        EXPECT_EQ(match().selfOffensive(), first);
        playToResult();
        EXPECT_GE(played.size(), 12u);
        // Looks for a neighbouring pair that does not rise. Finding none means that no result was
        // played twice or out of order.
        EXPECT_EQ(std::adjacent_find(played.begin(), played.end(), std::greater_equal()), played.end());
        drive.tap("ResultView/btnSure");
        EXPECT_FALSE(match().matchViewOpen());
    }
}

INSTANTIATE_TEST_SUITE_P(UnderEachFieldRule, WholeMatch, testing::Range(0, 12));

TEST_F(BattleTest, AnOpponentsTurnsRunOnTheServersClockAndAnIdlePlayerLosesHis) {
    options.server.match.liveRobot = true;
    startMatch();
    drive.until("enemyTimeBar", 35);
    const Image& bar = *drive.get("enemyTimeBar").get<Image>();
    // The bar is full until the clock runs, so anything below 1 shows that it has started.
    drive.untilTrue("the opponent's clock", [&] { return bar.fillAmount < 1; });
    playToResult();
    EXPECT_EQ(drive.text("resultText"), localized("you_lose"));
}

TEST_F(BattleTest, AVideoDoublesTheRewardAndClosesTheResult) {
    startMatch();
    drive.tap("gmWin");
    drive.until("ResultView");
    drive.wait(1);
    const int won = std::stoi(drive.text("eardMoney"));
    const int before = player().detail.money;
    drive.tap("btnDouble");
    drive.untilGone("ResultView");
    EXPECT_GT(won, 0);
    EXPECT_EQ(player().detail.money, before + won);
}

}  // namespace
}  // namespace orb
