/*
 * Plays one reward pick through the game's own buttons: a perk box is bought, an advert is
 * watched, the offer is re-rolled once and then taken. The fixture counts the perks held in the
 * shared player data, so the test can tell an offer from a grant.
 */
#include "framework/reward/get_manager.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/requests/lobby_records.hpp"
#include "online/requests/tcp_manager.hpp"
#include "support/game_test.hpp"

namespace orb {
namespace {

class RewardPick : public GameTest {
protected:
    static int perksHeld() {
        int held = 0;
        for (const auto& item : TableManager::GetTable<ItemTbl>()->list) {
            if (item->itemType == ItemType::Perk) held += playerData().GetItemCount(item->itemId);
        }
        return held;
    }
};

TEST_F(RewardPick, IsRerolledOnlyForAWatchedVideoAndGrantedWhenTaken) {
    enterLobby();
    const int before = perksHeld();
    TcpManager::Instance()->Send<BuyPropReq, BuyPropResp>(
        *GetManager::Instance(), TcpUrlConst::BuyProp, {1, "box_perk"},
        [](const BuyPropResp& resp) { GetManager::Instance()->ShowItems(resp.displayItems); });
    drive.until("RefreshBtn");

    drive.tap("RefreshBtn");
    drive.until("AdvertClose");
    drive.wait(0.5);
    drive.tap("AdvertClose");
    drive.wait(3);
    // The first tap only led to the advert; closing it is what gives the three re-rolls.
    EXPECT_EQ(drive.text("RefreshLabel"), "3");

    drive.tap("RefreshBtn");
    drive.untilTrue("the re-roll", [&] { return drive.text("RefreshLabel") == "2"; });
    // A re-roll changes the offer alone; the three perks arrive with GetBtn.
    EXPECT_EQ(perksHeld(), before);

    drive.wait(1);
    shot("reward_pick");
    drive.tap("GetBtn");
    drive.untilGone("GetManager");
    EXPECT_EQ(perksHeld(), before + 3);
}

}  // namespace
}  // namespace orb
