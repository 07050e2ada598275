/*
 * Checks that a double reward refused by the server leaves the player with the result view, the
 * same money, a tip and a logged error.
 */
#include "devserver/core/hub.hpp"
#include "framework/text/localization_manager.hpp"
#include "framework/views/tips_view.hpp"
#include "online/requests/addresses.hpp"
#include "support/battle_test.hpp"

namespace orb {
namespace {

TEST_F(BattleTest, ADoubleRewardThatCannotBeClaimedIsToldAndTheResultStays) {
    startMatch();
    drive.tap("gmWin");
    drive.until("ResultView");
    drive.wait(1);
    server().hub().onCommand(TcpUrlConst::BattleEndAd, [](dev::Player&) { throw dev::Refusal{500, "refused"}; });
    // Read once the result is up, so that the comparison covers only what the press of btnDouble
    // does.
    const int before = player().detail.money;
    drive.tap("btnDouble");
    drive.untilTrue("the tip", [] { return TipsView::Instance()->shown() == localized("rewardad_claimFail"); });
    shot("result_claim_failed");
    EXPECT_TRUE(drive.visible("ResultView"));
    EXPECT_EQ(player().detail.money, before);
    EXPECT_THAT(log.errors(), testing::HasSubstr("BattleEndAdReq Error"));
}

}  // namespace
}  // namespace orb
