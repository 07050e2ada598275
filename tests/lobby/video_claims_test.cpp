/*
 * Checks that a player who has watched a video and is then refused the reward is told so. Each
 * case refuses one server address, opens the video from a different screen and lets it play, after
 * which exactly one claim must have arrived and the failure tip must show. SetUp prepares the
 * player so that the task and the shop offer both ask for a video. The cases share one lobby, so
 * each ends by going home and waiting.
 */
#include "framework/reward/get_manager.hpp"
#include "lobby/lobby_test.hpp"
#include "online/requests/lobby_records.hpp"
#include "online/requests/tcp_manager.hpp"

namespace orb {
namespace {

class VideoClaims : public LobbyTest {
protected:
    void SetUp() override {
        enterLobby();
        change([](DetailInfo& detail) {
            detail.taskInfoMap[6] = {6, 300};     // finished, and paid for with a video
            detail.shopItemMap["free_gold"] = 1;  // its free claim is used
        });
    }

    // The first row of the list that shows that button.
    void pressIn(std::string_view list, const char* button) {
        for (Node* row : rowsOf(list)) {
            if (Node* found = row->find(button); found->activeSelf()) return press(*found);
        }
        ADD_FAILURE() << "no " << button << " in " << list;
    }
    // Buys a box directly, without the shop's screens, and hands the reply's items to the reward
    // view. The pick then offers RefreshBtn, whose tap starts the video.
    void openPick() {
        TcpManager::Instance()->Send<BuyPropReq, BuyPropResp>(
            *GetManager::Instance(), TcpUrlConst::BuyProp, {1, "box_perk"},
            [](const BuyPropResp& resp) { GetManager::Instance()->ShowItems(resp.displayItems); });
        drive.until("RefreshBtn");
        drive.wait(1);
        drive.tap("RefreshBtn");
    }
};

TEST_F(VideoClaims, AClaimThatFailsAfterTheVideoIsTold) {
    const struct {
        const char* what;
        std::string address;
        std::function<void()> watch;
    } cases[] = {
        {"an advert's offer", TcpUrlConst::GetADReward,
         [&] {
             press("TabBar/battle");
             press("MainPageBattleView/ADBtn");
             pressIn("ui_adView/ItemList/content", "GetBtn");
         }},
        {"a task", TcpUrlConst::GetTaskAward,
         [&] {
             press("TabBar/task");
             pressIn("DailyTrans/content", "BtnAD");
         }},
        {"a shop offer", TcpUrlConst::BuyShopItem,
         [&] {
             press("TabBar/shop");
             pressIn("DailyRandomTrans", "ADBtn");
         }},
        {"new cards for a pick", TcpUrlConst::RandomCard, [&] { openPick(); }},
    };
    for (const auto& c : cases) {
        // A tip left from the previous case would make the check below pass without a new one, so
        // there must be none at the start.
        ASSERT_EQ(TipsView::Instance()->shown(), "") << c.what;
        // Bound by reference because the count goes on rising after this call; a copy would still
        // hold the old number when it is compared with 1.
        const int& asked = refuse(c.address);
        c.watch();
        watchVideo();
        drive.wait(0.3);
        EXPECT_EQ(asked, 1) << c.what;
        EXPECT_TRUE(showsTip("rewardad_claimFail")) << c.what;
        shot("claim_failed");
        views().ReturnHome();
        drive.wait(4);  // for the pause between videos, and the tip to fade
    }
}

}  // namespace
}  // namespace orb
