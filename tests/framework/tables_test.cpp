/*
 * Checks how the configuration tables are loaded, replaced and read, and that the packaged rows
 * fit together. Tables come from packaged assets, from stored texts that take their place, or from
 * lists sent by the server, and the tests feed each source good and bad rows. The fixture has
 * already loaded the package, so a test that changes a source calls Init again. The last two tests
 * walk the packaged rows and follow their references to items, prices and sprites.
 */
#include "engine/storage/stored_settings.hpp"
#include "framework/framework_fixture.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/tables/res_manager.hpp"
#include "framework/utils/utils.hpp"

namespace orb {
namespace {

using testing::HasSubstr;
using Tables = FrameworkTest;

// Gives a reference into the table held now. Fetch it again after Init or RefreshTbl, since both
// can replace the table.
template <class T>
const auto& rowsOf() {
    return TableManager::GetTable<T>()->list;
}

// The fold joins the checks with &&, so it stops at the first empty table and does not tell which
// one it was.
template <class... Ts>
bool allHaveRows() {
    return (!rowsOf<Ts>().empty() && ...);
}

TEST_F(Tables, AllLoadFromThePackageAndFromItsStoreReviewTwin) {
    for (const bool inAudit : {false, true}) {
        // Must be set before Init, which chooses the set of files. Card 15 shows the choice: its
        // name differs between the two sets while its res is the same.
        host.inAudit = inAudit;
        TableManager::Init();
        EXPECT_TRUE(
            (allHaveRows<AchievementTbl, ActiveRewardTbl, ActiveScoreTbl, ActivityTbl, ActivityTimeTbl, AdTbl,
                         AdRewardTbl, CardTbl, CardPriceTbl, CupCountRewardTbl, DetonateTbl, ItemTbl, PerkPriceTbl,
                         ProductTbl, SeasonRewardTbl, SeasonTimeTbl, SegmentTbl, ShopItemTbl, TaskTbl>()));
        const auto card = TableManager::GetConfig<CardTbl>(15);
        EXPECT_EQ(card->cardName, inAudit ? "收割者" : "死神");
        EXPECT_EQ(card->res, "kp_death");
    }
    EXPECT_EQ(log.errors(), "");
}

// "RES" does not fill res, because keys in a stored text must match in case. Both rows with ID 1
// are kept, and the lookup returns the first. The broken Task text leaves that table empty without
// stopping the others.
TEST_F(Tables, AStoredTextIsReadInPlaceOfItsAssetWithExactKeys) {
    engine().storage().setText("Card", R"([{"ID":1,"cardName":"a","RES":"x"}, {"ID":1,"cardName":"b"}])");
    engine().storage().setText("Task", "[{");
    TableManager::Init();
    EXPECT_EQ(rowsOf<CardTbl>().size(), 2u);
    EXPECT_EQ(TableManager::GetConfig<CardTbl>(1)->cardName, "a");
    EXPECT_EQ(TableManager::GetConfig<CardTbl>(1)->res, "");
    EXPECT_THAT(log.errors(), HasSubstr("获取表格出错，生成的json有误 ["));
    EXPECT_TRUE(rowsOf<TaskTbl>().empty());
    EXPECT_FALSE(rowsOf<SegmentTbl>().empty());
}

// Tables loaded earlier by the fixture must not survive: after this Init even card 1 is gone.
TEST_F(Tables, AnEmptyFolderLeavesNoTables) {
    ResManager::Instance()->jsonPath = "Nowhere";
    TableManager::Init();
    EXPECT_EQ(TableManager::GetConfig<CardTbl>(1), nullptr);
    EXPECT_EQ(log.errors(), "加载资源出错 请检查路径或者名字是否正确 :ResManager\n没有该表格的数据 CardTbl\n");
}

// Here key case does not matter, unlike in a stored text: "STARTTIMESTAMP" is read. The time
// stamps are divided by 1000 and cut to whole numbers, so 1999 gives 1 and 999 gives 0. An unknown
// table and a row of the wrong type are logged, and the rest still loads.
TEST_F(Tables, TheServersListReplacesAllAndSkipsWhatItCannotRead) {
    TableManager::Init({{"", "DragonConfig", {"{}"}},
                        {"", "TaskConfig", {R"({"taskId":"one"})"}},
                        {"", "SegmentConfig", {}},
                        {"", "ProductConfig", {R"({"ID":4,"STARTTIMESTAMP":1999,"endTimeStamp":999})", "{}"}}});
    EXPECT_THAT(log.errors(), HasSubstr("获取表格出错，请检查是否有该表格DragonTbl ,并生成了相关的类"));
    EXPECT_THAT(log.errors(), HasSubstr("获取表格出错，生成的json有误 TaskConfig"));

    const auto products = TableManager::GetTable<ProductTbl>();
    EXPECT_NE(products->GetCfgByID(4), nullptr);
    EXPECT_EQ(products->GetSellStartTime(), 1);
    EXPECT_EQ(products->GetSellEndTime(), 0);
    // The segment list came without rows, so the packaged segments are gone too and the rank icon
    // below is empty.
    EXPECT_EQ(TableManager::GetConfig<SegmentTbl>(1), nullptr);
    EXPECT_THAT(log.errors(), HasSubstr("没有找到id为1的SegmentTbl数据"));
    EXPECT_EQ(Utils::GetRankIcon(0), "");
    EXPECT_EQ(Utils::GetCardItemIcon("card_star"), "");
    // Products are read through GetCfgByID on the table, as above; the generic lookup throws for
    // this type.
    EXPECT_THROW(TableManager::GetConfig<ProductTbl>(4), std::logic_error);
}

TEST_F(Tables, APushReplacesOneTableUnlessItIsBad) {
    const auto kept = TableManager::GetConfig<PerkPriceTbl>("box_perk");
    TableManager::RefreshTbl({"", "PerkPriceConfig", {R"({"propId":"box_perk","propPrice":1})"}});
    // The first row is fine and the second is broken, so the whole push is refused and the price
    // stays 1, not 2.
    TableManager::RefreshTbl({"", "PerkPriceConfig", {R"({"propId":"box_perk","propPrice":2})", "{oops"}});
    EXPECT_EQ(TableManager::GetConfig<PerkPriceTbl>("box_perk")->propPrice, 1);
    // The row fetched before the push stays readable and keeps its old price.
    EXPECT_GT(kept->propPrice, 2);
    EXPECT_FALSE(rowsOf<CardTbl>().empty());
}

// The upper bound is exclusive: one cup below it is still rank 1, the bound itself is rank 2. A
// negative count has no rank.
TEST_F(Tables, ASegmentsUpperBoundBelongsToTheNext) {
    const int bound = rowsOf<SegmentTbl>()[0]->maxCupCount;
    EXPECT_EQ(Utils::GetRankIcon(bound - 1), "ui_rank_1");
    EXPECT_EQ(Utils::GetRankIcon(bound), "ui_rank_2");
    EXPECT_EQ(Utils::GetRankIcon(-1), "");
}

TEST(RewardText, NeedsTypeIdAndCount) {
    EXPECT_EQ(parseReward("2,card_sun,3"), (RewardItem{2, "card_sun", 3}));
    // Covers missing, empty, non-numeric and surplus parts, trailing characters, and a count too
    // large for a 32-bit int.
    for (const char* bad : {"", "1,gold", "1,,2", "x,gold,2", "1,gold,2x", "1,gold,2,3", "1,gold,99999999999"}) {
        EXPECT_EQ(parseReward(bad), std::nullopt) << bad;
    }
}

using PackagedRows = FrameworkTest;

TEST_F(PackagedRows, EveryRewardNamesAnItemOfItsType) {
    std::vector<RewardItem> rewards;
    // A text that cannot be parsed becomes a default item instead of being dropped, so it still
    // goes through the checks below.
    const auto addText = [&](const std::string& text) { rewards.push_back(parseReward(text).value_or(RewardItem{})); };
    const auto addAll = [&](const auto& list) { rewards.insert(rewards.end(), list.begin(), list.end()); };
    for (const auto& row : rowsOf<TaskTbl>()) addText(row->reward);
    for (const auto& row : rowsOf<ActiveRewardTbl>()) addText(row->reward);
    for (const auto& row : rowsOf<ShopItemTbl>()) {
        addText(row->reward1);
        // The second and third rewards are read only for shop type 3.
        if (row->shopType != 3) continue;
        addText(row->reward2);
        addText(row->reward3);
    }
    for (const auto& row : rowsOf<AdTbl>()) rewards.push_back(row->rewardItem);
    for (const auto& row : rowsOf<ActivityTbl>()) addAll(row->rewards);
    for (const auto& row : rowsOf<CupCountRewardTbl>()) addAll(row->rewardItems);
    for (const auto& row : rowsOf<SeasonRewardTbl>()) addAll(row->rewards);

    for (const auto& reward : rewards) {
        const auto item = findItem(reward.itemId);
        // Asserts rather than expects, because the next line dereferences the item.
        ASSERT_NE(item, nullptr) << reward.itemId;
        EXPECT_EQ(item->itemType, reward.itemType) << reward.itemId;
        EXPECT_GT(reward.count, 0) << reward.itemId;
    }
}

TEST_F(PackagedRows, EveryCardHasItsItemAndPriceAndEverySpriteExists) {
    const auto& atlases = *AtlasManager::Instance();
    for (const auto& card : rowsOf<CardTbl>()) {
        ASSERT_NE(findItem(card->itemId), nullptr);
        // Cards of quality 0 or less need an item but no price or icon.
        if (card->quality <= 0) continue;
        EXPECT_NE(TableManager::GetTable<CardPriceTbl>()->GetCfgByID(card->ID), nullptr) << card->ID;
        // The first three characters of res are cut off: "kp_death" gives "ui_icon_dj_death". A
        // res shorter than three would make substr throw.
        EXPECT_EQ(Utils::GetCardItemIcon(card->itemId), "ui_icon_dj_" + card->res.substr(3));
        atlases.GetSprite(Utils::GetCardItemIcon(card->itemId));
    }
    for (const auto& item : rowsOf<ItemTbl>()) {
        // The sprites returned here and below are ignored; the lookups are made for what they log,
        // which the last line expects to be nothing.
        item->itemType == ItemType::Card ? atlases.GetCardSprite(item->iconName) : atlases.GetSprite(item->iconName);
    }
    for (const auto& row : rowsOf<AdTbl>()) atlases.GetSprite(row->icon);
    for (const auto& row : rowsOf<SegmentTbl>()) atlases.GetSprite(row->segmentIcon);
    for (const auto& row : rowsOf<AchievementTbl>()) atlases.GetBgSprite(row->icon);
    EXPECT_EQ(log.errors(), "");
}

}  // namespace
}  // namespace orb
