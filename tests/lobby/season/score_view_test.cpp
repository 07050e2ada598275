/*
 * Checks the season view: the cup track with its milestones and slider, the claims along it, and
 * the rewards by segment. The slider starts from a point stored on the device under
 * lastSeasonPoint and stores where it gets to. Tests therefore either write that point before the
 * view opens or wait on it to know where the slider stands. Cups and claims are set on the
 * server's side, and the view is then read as the player sees it.
 */
#include "devserver/lobby/progress.hpp"
#include "engine/storage/stored_settings.hpp"
#include "engine/ui/slider.hpp"
#include "lobby/lobby_test.hpp"

namespace orb {
namespace {

class Season : public LobbyTest {
protected:
    void SetUp() override { enterLobby(); }

    void winCups(int cups) {
        change([&](DetailInfo&) { dev::addCups(server().hub(), player(), cups); });
    }
    // From the bottom of the track.
    std::vector<Node*> milestones() {
        auto rows = rowsOf("OutContent/Rows");
        // Sorted by height, so that index 0 is the lowest milestone whatever the order of the rows
        // in the tree.
        std::ranges::sort(rows, {}, [](const Node* row) { return row->position.y; });
        return rows;
    }
    void claim(std::size_t index) { press(*milestones().at(index)->find("GetBtn")); }
    // Waits on the stored point, which is in cups and compares exactly, rather than on the
    // slider's fraction of the track.
    void awaitSliderAt(int cups) {
        drive.untilTrue("the slider", [&] { return engine().storage().getInt("lastSeasonPoint") == cups; });
    }
    float slider() { return drive.get("MySlider").get<Slider>()->value(); }
};

TEST_F(Season, IsClaimedInOrderUpToTheBigPrizeAndThenShowsTheNextSegment) {
    // 210 cups lie beyond all five milestones of the segment, yet the slider halts at 30, the
    // first one still unclaimed, at height 200 of 1500.
    winCups(210);
    press("SeasonBtn");
    awaitSliderAt(30);
    EXPECT_NEAR(slider(), 200.0 / 1500, 0.003);
    shot("season");
    claim(1);
    EXPECT_TRUE(player().detail.cupCountRewardList.empty()) << "out of order";

    const int cups[] = {30, 60, 100, 150, 200};
    // Each claim frees the slider to run to the next milestone, so each turn first waits for it to
    // arrive. The last milestone is at the top of the track, which is scrolled there before the
    // claim.
    for (std::size_t i = 0; i < std::size(cups); ++i) {
        awaitSliderAt(cups[i]);
        if (i == 4) {
            drive.get("ui_score/Track").get<ScrollView>()->setOffset(0);
            shot("season_top");
        }
        claim(i);
        takeRewards();
        // A reward may bring up the draw view over the track, which is closed before the next
        // claim.
        if (drive.visible("ui_luckydraw")) press("ui_luckydraw/CloseBtn");
        EXPECT_EQ(player().detail.cupCountRewardList.size(), i + 1);
    }
    // With the fifth claim the segment is done. The slider goes on to the 210 cups held, and the
    // track now begins with the next segment's milestone at 260.
    awaitSliderAt(210);
    EXPECT_EQ(textIn(milestones()[0], "PointLabel"), "260");

    // At 210 cups the tap on 260 must not reach the server. 50 more make it exactly 260, and the
    // same tap then asks once and is refused, so no reward window opens.
    const int& asked = refuse(TcpUrlConst::GetSegmentAward);
    claim(0);
    EXPECT_EQ(asked, 0) << "not reached";
    winCups(50);
    claim(0);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(drive.visible("GetManager"));
}

TEST_F(Season, TheSliderStartsWhereItStoppedButNeverAboveTheSeasonHigh) {
    // The milestones at 30, 100 and 150 cups stand at heights 200, 800 and 1100. In the first case
    // the stored 500 is held down to the season's high of 20, so the slider starts and rests at
    // 200 * 20 / 30 = 133.3, or 0.089 of the track.
    const float at30 = 200.f / 1500, at100 = 800.f / 1500, at150 = 1100.f / 1500;
    const struct {
        const char* what;
        int stored, cups, high;
        float start, rest;
    } cases[] = {
        {"a point that another account left on the device", 500, 20, 20, at30 * 20 / 30, at30 * 20 / 30},
        {"cups lost since", 150, 100, 150, at150, at100},
    };
    for (const auto& c : cases) {
        change([&](DetailInfo& detail) {
            detail.seasonInfo.currentCupCount = c.cups;
            detail.seasonInfo.maxCupCount = c.high;
            detail.cupCountRewardList = {30, 60, 100};
        });
        // The stored point counts for the season stored beside it, so the current season's id is
        // written along with it.
        engine().storage().setText("seasonEnd", player().detail.seasonInfo.seasonId);
        engine().storage().setInt("lastSeasonPoint", c.stored);
        // A bare tap and a short wait, to catch the slider near its start. It is already moving by
        // then, hence the wider tolerance of 0.02.
        drive.tap("SeasonBtn");
        drive.wait(0.1);
        EXPECT_NEAR(slider(), c.start, 0.02) << c.what;
        drive.wait(3);
        EXPECT_NEAR(slider(), c.rest, 0.003) << c.what;
        press("ui_score/CloseBtn");
    }
}

// Unlike the activity ladder's bar, the slider tests whether it has arrived before it moves, and is full from the last
// milestone on.
TEST_F(Season, TheSliderStaysOnAMilestoneThatItHasReachedAndStopsAtTheTop) {
    constexpr float height = 1500;
    // In the first case the slider starts on the open milestone at 30 and must not move at all;
    // the tolerance of 1e-4 is there to catch even a small step. In the second, 250 cups lie
    // beyond the last milestone at 200, and the slider still ends at 1.
    const struct {
        const char* what;
        int stored, cups;
        std::vector<int> claimed;
        float rest;
    } cases[] = {
        {"a milestone still open where it rests", 30, 120, {}, 200 / height},
        {"beyond the last milestone", 200, 250, {30, 60, 100, 150, 200}, 1},
    };
    for (const auto& c : cases) {
        change([&](DetailInfo& detail) {
            detail.seasonInfo.currentCupCount = detail.seasonInfo.maxCupCount = c.cups;
            detail.cupCountRewardList = c.claimed;
        });
        engine().storage().setText("seasonEnd", player().detail.seasonInfo.seasonId);
        engine().storage().setInt("lastSeasonPoint", c.stored);
        drive.tap("SeasonBtn");
        drive.wait(2);
        EXPECT_NEAR(slider(), c.rest, 1e-4) << c.what;
        // The marker moves with the slider, so its height is the same share of the track.
        EXPECT_NEAR(drive.get("ui_score/CurPoint").position.y, c.rest * height, 0.1) << c.what;
        press("ui_score/CloseBtn");
    }
}

TEST_F(Season, RankRewardsFollowThePlayersSegment) {
    replaceTable("SeasonReward",
                 {R"({"segmentId":1,"rewards":[{"itemId":"gold","count":1}]})",
                  R"({"segmentId":2,"rewards":[{"itemId":"gold","count":2},{"itemId":"box_1","count":1}]})"});
    press("SeasonBtn");
    // The first turn sees segment 1. The 250 cups won at its end carry the player into segment 2,
    // whose first reward reads X2. The turns also close the window in two ways, by its button and
    // by a tap beside it.
    for (const std::size_t segment : {1, 2}) {
        press("ShowAwardsBtn");
        EXPECT_EQ(drive.text("AwardViewRootTrans/CountLabel"), "X" + std::to_string(segment));
        shot("season_awards");
        segment == 1 ? press("AwardViewCloseBtn") : drive.tapAt({-350, -620});
        drive.untilGone("AwardViewRootTrans");
        winCups(250);
    }
    press("ui_score/CloseBtn");
    EXPECT_FALSE(views().ShowingUI());
}

TEST_F(Season, ShowsWhatThereIsOfOddTables) {
    // Five of these in one milestone add up to 10,000,000,000, more than 32 bits hold. The other
    // rows have no rewards or an unknown item, and two share the count 0, so the span between them
    // has no width. All three must still be listed.
    const std::string gold = R"({"itemId":"gold","count":2000000000})";
    replaceTable("CupCountReward",
                 {R"({"segment":1,"cupCount":0})", R"({"segment":1,"cupCount":0,"rewardItems":[{"itemId":"?"}]})",
                  fmt::format(R"({{"segment":1,"cupCount":2000000000,"rewardItems":[{0},{0},{0},{0},{0}]}})", gold)});
    change([](DetailInfo& detail) {
        detail.seasonInfo.currentCupCount = 1000000000;
        detail.seasonInfo.maxCupCount = 2000000000;
    });
    press("SeasonBtn");
    drive.wait(3);
    EXPECT_EQ(milestones().size(), 3U);
    shot("season_odd");
    press("ui_score/CloseBtn");

    // With no tables at all the view and its reward window must still open, and the track is
    // empty.
    for (const char* table : {"CupCountReward", "Segment", "SeasonReward"}) replaceTable(table, {});
    press("SeasonBtn");
    EXPECT_TRUE(milestones().empty());
    press("ShowAwardsBtn");
    shot("season_empty");
}

}  // namespace
}  // namespace orb
