/*
 * Checks what the battle tab makes of the player's record: cup progress, the win bonus line, the
 * daily mode with its rules, and the season's reward. Most of the data goes in through change(),
 * which commits it on the server and lets the push arrive, and the longer wait after it gives the
 * tab time to redraw. The rules and the season's reward are instead written straight into the
 * client's own data.
 */
#include "engine/ui/slider.hpp"
#include "lobby/lobby_test.hpp"
#include "online/playerdata/data_manager.hpp"

namespace orb {
namespace {

class BattleTab : public LobbyTest {
protected:
    // Looks at direct children only and skips those that are switched off, so spare rows or points
    // kept in the list do not count.
    int countShown(std::string_view parent, std::string_view name) {
        return static_cast<int>(std::ranges::count_if(drive.get(parent).children(), [&](const auto& node) {
            return node->name() == name && node->activeSelf();
        }));
    }
};

TEST_F(BattleTab, CountsCupsTowardsTheFirstMilestoneNotTaken) {
    enterLobby();
    const std::vector<std::string> rows{R"({"cupCount":30,"segment":1})", R"({"cupCount":80,"segment":2})"};
    // The label sets the cups against the first cupCount not in taken: with 30 taken, 20 cups give
    // 20/80 and a bar of 0.25. The bar stops at 1, as with 50/30. Once all are taken the last row
    // stays with a full bar, even at 60/80, and an empty table leaves the bare count.
    const struct {
        const char* what;
        std::vector<std::string> table;
        std::vector<int> taken;
        int cups;
        const char* label;
        float bar;
    } cases[] = {
        {"none taken", rows, {}, 15, "15/30", 0.5f},
        {"reached but not taken", rows, {}, 50, "50/30", 1},
        {"the next rank's", rows, {30}, 20, "20/80", 0.25f},
        {"all taken, cups lost since", rows, {30, 80}, 60, "60/80", 1},
        {"no milestones", {}, {}, 7, "7", 1},
    };
    for (const auto& c : cases) {
        replaceTable("CupCountReward", c.table);
        change([&](DetailInfo& detail) {
            detail.cupCountRewardList = c.taken;
            detail.seasonInfo.currentCupCount = c.cups;
        });
        drive.wait(1.1);
        EXPECT_EQ(drive.text("SeasonBtn/ScoreLabel"), c.label) << c.what;
        EXPECT_FLOAT_EQ(drive.get("ScroeSlider").get<Slider>()->value(), c.bar) << c.what;
    }
}

TEST_F(BattleTab, DoubleTimeComesBeforeDoubledWinsAndThoseBeforeTheStreak) {
    enterLobby();
    change([&](DetailInfo& detail) { detail.battleEndReward = {3, 2, session->nowMillis() + 5000}; });
    drive.wait(1.1);
    // About 3.8 of the 5 seconds are left here, so only the last digit is uncertain and the text
    // is compared up to it.
    EXPECT_TRUE(drive.text("FireLabel").starts_with(localized("main_win_time", {"00:00:0"})));
    // The end time passes during this wait, and the same record must then fall back to the doubled
    // wins without another push.
    drive.wait(5);
    EXPECT_EQ(drive.text("FireLabel"), localized("main_win_sesson", {2}));

    change([](DetailInfo& detail) { detail.battleEndReward = {3, 0, 0}; });
    drive.wait(1.1);
    EXPECT_EQ(drive.text("FireLabel"), localized("main_win_battle"));
    EXPECT_FALSE(drive.visible("UnFireObj"));

    // A negative streak counts as zero: 2 lights two points, -1 lights none and reads as 0 of 3.
    for (const int wins : {2, -1}) {
        change([&](DetailInfo& detail) { detail.battleEndReward = {wins, 0, 0}; });
        drive.wait(1.1);
        EXPECT_FALSE(drive.visible("FireObj"));
        EXPECT_EQ(drive.text("UnFireLabel"), localized("main_win_state", {std::max(wins, 0), 3}));
        EXPECT_EQ(countShown("UnFireObj", "UnFirePoint"), std::max(wins, 0));
    }
}

TEST_F(BattleTab, TheDailyModeAndItsRulesAppearWithTheCups) {
    enterLobby();
    EXPECT_FALSE(drive.visible("DailyObj/DailyBtn") || drive.visible("FirstBtn"));
    EXPECT_EQ(drive.get("BtnNormalGame").position, Vec2(0, -310));

    change([](DetailInfo& detail) {
        detail.seasonInfo.maxCupCount = 60;
        detail.battleEndReward.doubleRewardWinCount = 2;
    });
    drive.wait(1.1);
    shot("lobby_daily");
    EXPECT_EQ(drive.get("BtnNormalGame").position, Vec2(-165, -310));

    drive.tap("DailyRuleBtn");
    drive.wait(0.4);
    shot("lobby_rules");
    ASSERT_FALSE(playerData().RuleItems.empty());
    EXPECT_EQ(countShown("DailyRuleObj", "CupRuleItem"), std::ssize(playerData().RuleItems));
    EXPECT_EQ(drive.text("DailyRuleObj/Des"), playerData().RuleItems[0].description);

    // Two closings and then an opening: the second closing must not hide it again.
    drive.tap("DailyRuleBtn");
    drive.wait(0.3);
    drive.tap("DailyRuleBtn");
    drive.untilGone("DailyRuleObj", 0.3);
    // Nine rules against four rows: the surplus must be left out.
    playerData().RuleItems.resize(9);
    drive.tap("DailyRuleBtn");
    drive.wait(1);
    EXPECT_EQ(countShown("DailyRuleObj", "CupRuleItem"), 4) << "more rules than rows";
}

TEST_F(BattleTab, TheSeasonsRewardIsShownOnceThreeSecondsAfterEntering) {
    enterLobby();
    playerData().seasonReward = {{"", "gold", {{ItemType::Gold, "gold", 500}}}};
    pager().RefreshData();
    drive.wait(2.5);
    EXPECT_FALSE(drive.visible("GoldRoot"));
    // Together with the 2.5 seconds already waited, this accepts the reward between 2.5 and 4
    // seconds after the refresh.
    drive.until("GoldRoot", 1.5);
    drive.untilGone("GoldRoot", 3);

    // The reward was set once, so a second refresh must bring up nothing, and the wait has to run
    // out.
    pager().RefreshData();
    EXPECT_THROW(drive.until("GoldRoot", 5), drive::DriveError);
}

}  // namespace
}  // namespace orb
