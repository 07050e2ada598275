/*
 * Drives the advert view by taps and checks what it shows against what the server keeps of the
 * player. A tap on an offer leads to the video and then to the reward pop-up, after which the
 * offer's count and the bar move on, and enough videos open a box. The helpers find offers and
 * boxes by their position in the lists, so the view must be open before they are used. Other tests
 * make the server refuse, or swap in tables with extreme rows or none.
 */
#include "engine/ui/slider.hpp"
#include "lobby/lobby_test.hpp"

namespace orb {
namespace {

class Adverts : public LobbyTest {
protected:
    void SetUp() override { enterLobby(); }

    void open() { press("MainPageBattleView/ADBtn"); }
    Node* offer(std::size_t index) { return rowsOf("ui_adView/ItemList/content").at(index); }
    Node& box(std::size_t index) { return *rowsOf("BoxItemList").at(index)->find("GetBtn"); }
    float bar() { return drive.get("BSlider").get<Slider>()->value(); }
};

TEST_F(Adverts, PayForEachVideoUpToTheLimitAndOpenTheBoxesOnTheWay) {
    open();
    press(box(0));
    EXPECT_TRUE(showsTip("adStatue_2"));
    for (int watched = 1; watched <= 2; ++watched) {
        press(*offer(3)->find("GetBtn"));
        watchVideo();
        takeRewards();
        EXPECT_EQ(textIn(offer(3), "AdCountLabel"), localized("adItem_count", {watched, 2}));
        // Two videos make up the first quarter of the bar, so each adds 0.25 / 2 = 0.125.
        EXPECT_FLOAT_EQ(bar(), 0.125f * static_cast<float>(watched));
    }
    shot("adverts");
    press(*offer(3)->find("GetBtn"));
    EXPECT_TRUE(showsTip("adItem_max"));

    press(box(0));
    takeRewards();
    EXPECT_TRUE(player().detail.adInfo.adCountRewardMap[2]);
    press(box(0));
    EXPECT_TRUE(showsTip("adItem_getted"));
    press("ui_adView/CloseBtn");
    EXPECT_FALSE(views().ShowingUI());
}

TEST_F(Adverts, ARefusalChangesNothing) {
    change([](DetailInfo& detail) { detail.adInfo.todayAdCount = 6; });
    open();
    // Six videos fill two quarters and a third of the next: 0.5 + 0.25 / 3, about 0.583. The bar
    // grows by quarters, not evenly by video.
    EXPECT_FLOAT_EQ(bar(), 0.5f + 0.25f / 3);
    // A reference to the running count, so reading it after the tap gives the new value.
    const int& asked = refuse(TcpUrlConst::GetPointReward);
    press(box(1));
    EXPECT_EQ(asked, 1);

    player().detail.adInfo.adInfoMap[1].adCount = 5;  // behind the client's back
    // The client still counts 0 of 5 and plays the video, so the refusal comes from the server
    // afterwards.
    press(*offer(0)->find("GetBtn"));
    watchVideo();
    drive.wait(0.2);
    EXPECT_EQ(TipsView::Instance()->shown(), "视频冷却中，请稍后再试 3")
        << "the seconds that the video's pause has left";
    EXPECT_THAT(log.errors(), testing::Not(testing::HasSubstr("placeholder")));
    shot("adverts_refused");
    EXPECT_FALSE(drive.visible("GetManager"));
    EXPECT_EQ(textIn(offer(0), "AdCountLabel"), localized("adItem_count", {0, 5}));
    drive.tapAt({0, -620});
    EXPECT_FALSE(views().ShowingUI()) << "the shadow closes the view";
}

TEST_F(Adverts, ShowWhatThereIsOfOddTables) {
    replaceTable("Ad", {R"({"adCount":2000000000,"icon":"ui_icon_gold","rewardItem":{"count":2000000000},)"
                        R"("dec":"一段长得无论如何也放不进去的奖励说明文字，而且还没有说完"})"});
    replaceTable("AdReward", std::vector<std::string>(
                                 6, R"({"adCount":0,"icon":"ui_icon_box_1","describe":"很长很长很长很长的名字"})"));
    open();
    EXPECT_EQ(rowsOf("BoxItemList").size(), 6U);
    // All six boxes ask for 0 videos, so the bar stands full from the start.
    EXPECT_EQ(bar(), 1);
    shot("adverts_odd");
    press("ui_adView/CloseBtn");

    for (const char* table : {"Ad", "AdReward"}) replaceTable(table, {});
    open();
    EXPECT_TRUE(drive.visible("ui_adView/EmptyNote"));
    shot("adverts_empty");
}

}  // namespace
}  // namespace orb
