/*
 * Checks which balls a card's ban text refuses, and what CardUtil reads from the card and item
 * tables. The table tests load a few JSON rows through TableManager before querying, so their
 * expectations follow from those rows alone. The last test then replaces the card table and checks
 * that later answers, and a list reference taken earlier, follow the new rows.
 */
#include "cards/data/card_util.hpp"

#include <gmock/gmock.h>

#include "framework/tables/table_manager.hpp"

namespace orb {
namespace {

using testing::ElementsAre;

TEST(CardBan, RefusesListedColoursAndFrozenBallsOnly) {
    // The frozen ball is green as well, so only its flag can make it fare differently from the
    // plain green one.
    const Cell blue, green{.color = BallColor::green}, frozen{.color = BallColor::green, .frozen = true};
    const struct {
        const char* ban;
        bool blue, green, frozen;
    } cases[] = {
        {"1_0_1", false, true, true}, {"2", true, true, false},      {"1_0,2", false, true, false},
        {"9_0", true, true, true},    {",x_,1_y", true, true, true},
    };
    // A comma separates rules: in "1_0,2" the first refuses the blue ball and the second the
    // frozen one. The unknown rule 9 and the malformed texts refuse nothing.
    for (const auto& c : cases) {
        CardBan ban;
        ban.setData({.ban = c.ban});
        EXPECT_EQ(ban.checkCanSel(blue, 0), c.blue) << c.ban;
        EXPECT_EQ(ban.checkCanSel(green, 0), c.green) << c.ban;
        EXPECT_EQ(ban.checkCanSel(frozen, 0), c.frozen) << c.ban;
    }
}

TEST(CardUtil, ReadsTheTablesAndGivesNothingForAMissingRow) {
    TableManager::Init(
        {{"Card",
          "CardConfig",
          {R"({"ID": 1, "res": "kp_sun", "color": 2, "itemId": "sun", "quality": 1})",
           R"({"ID": 2, "res": "kp", "color": 2, "quality": 1})", R"({"ID": 1002, "color": -1})",
           R"({"ID": 1003, "color": -1, "itemId": "bomb"})"}},
         {"Item", "ItemConfig", {R"({"itemId": "bomb", "iconName": "bomb_icon", "itemName": "Bomb"})"}}});
    EXPECT_EQ(CardUtil::GetCardIconUrl(1), "ui_icon_dj_sun");
    EXPECT_EQ(CardUtil::GetCardIconUrl(2), "ui_icon_dj_");
    EXPECT_EQ(CardUtil::GetCardUpEffectBgUrl(1), "effect/Board/card/kp_sun/kp_sun_shang_bg_SkeletonData");
    EXPECT_EQ(CardUtil::GetCardListByColor(2).size(), 2u);
    EXPECT_EQ(CardUtil::GetCardColorByItemID("sun"), 2);
    // Rows 1002 and 1003 both have colour -1, but only 1003 has an itemId, so it is the only perk.
    EXPECT_THAT(CardUtil::GetPerks(), ElementsAre(1003));
    EXPECT_EQ(CardUtil::GetPerkIcon(1003), "bomb_icon");
    EXPECT_EQ(CardUtil::GetPerkName(1003), "Bomb");

    // The joined text is empty only if each of the three is. Card 1 does exist, but its itemId
    // "sun" has no row in the item table.
    EXPECT_EQ(CardUtil::GetCardIconUrl(9) + CardUtil::GetCardUpEffectUrl(9) + CardUtil::GetPerkIcon(1), "");
    EXPECT_EQ(CardUtil::GetCardColorByItemID("moon"), CardUtil::noColor);
}

TEST(CardUtil, ReadsTheColoursAndTargetRulesAgainFromATableThatAPushReplaces) {
    const auto cardTable = [](std::vector<std::string> rows) { return ConfigDataItem{"Card", "CardConfig", rows}; };
    const Cell blue, frozen{.color = BallColor::green, .frozen = true};
    TableManager::Init({cardTable({R"({"ID": 1, "color": 2, "ban": "1_0"})", R"({"ID": 2, "color": 3})"})});
    const std::vector<int>& colors = CardUtil::GetCardTypes();
    EXPECT_THAT(colors, ElementsAre(2, 3));
    EXPECT_FALSE(CardUtil::canSelBall(1, blue, 0));
    EXPECT_TRUE(CardUtil::canSelBall(2, frozen, 0));

    // The rows come back in reverse order, and the ban moves from card 1 to card 2, so an answer
    // kept by position or from the old table would fail below.
    TableManager::RefreshTbl(cardTable({R"({"ID": 2, "color": 4, "ban": "2"})", R"({"ID": 1, "color": 4})"}));
    EXPECT_THAT(CardUtil::GetCardTypes(), ElementsAre(4));
    EXPECT_THAT(colors, ElementsAre(4)) << "a list that a caller holds is the same list";
    EXPECT_TRUE(CardUtil::canSelBall(1, blue, 0));
    EXPECT_FALSE(CardUtil::canSelBall(2, frozen, 0));
    EXPECT_EQ(CardUtil::GetBanCard(1), nullptr);
}

}  // namespace
}  // namespace orb
