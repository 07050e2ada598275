/*
 * Checks the shop page and the views that sell beside it: purchases for gold with their limits,
 * free claims through videos, payments for money, and tables with odd rows. Each test starts on
 * the shop tab, presses the buttons of a row, takes the rewards that pop up, and then compares
 * gold, items, labels and tips. The row helpers search the page on each call, so they give the
 * rows as they stand after a refresh.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.hpp"
#include "lobby/lobby_test.hpp"

namespace orb {
namespace {

class Shop : public LobbyTest {
protected:
    // The values are row numbers in DailyRandomTrans, so their order must follow that of the
    // offers on the page.
    enum Offer { FreeGold, FreeCard, Box, Perks, Master, Legend };

    void SetUp() override {
        enterLobby();
        press("TabBar/shop");
    }

    Node* goldRow(std::size_t index) { return rowsOf("Daily4Items").at(index); }
    Node* offer(Offer index) { return rowsOf("DailyRandomTrans").at(index); }
    static bool isGrey(const Node* row, const char* button) { return row->find(button)->get<Image>()->gray; }
    // Leaves the page and comes back, so that it shows the tables and the player as they are now.
    void enterAgain() {
        press("TabBar/active");
        press("TabBar/shop");
    }
};

TEST_F(Shop, SellsForGoldUpToTheLimitAndLosesItsGreyLookWhenTheLimitIsLifted) {
    shot("shop_top");
    const int before = gold();
    const int bombs = held("perk_bomb");
    // The row sells three bombs for 150 gold and may be bought five times, so its label then
    // counts 4 of 5 left.
    press(*goldRow(2)->find("BuyBtn"));
    takeRewards();
    EXPECT_EQ(held("perk_bomb"), bombs + 3);
    EXPECT_EQ(textIn(goldRow(2), "txtNum"), localized("shop_buyCount", {4, 5}));
    EXPECT_EQ(drive.text("TopBar/txtMoney"), std::to_string(before - 150));

    // Two purchases use up the limit. The button must not look grey before either of them.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(isGrey(offer(Perks), "GoldBtn"));
        press(*offer(Perks)->find("GoldBtn"));
        takeRewards();
    }
    EXPECT_TRUE(isGrey(offer(Perks), "GoldBtn"));
    // The grey button still takes taps: it answers with a tip instead of an order.
    press(*offer(Perks)->find("GoldBtn"));
    EXPECT_TRUE(showsTip("shop_maxBuy"));
    shot("shop_offers");

    // With the record of purchases cleared the limit is lifted. The row must then drop the grey
    // look that it was given earlier.
    change([](DetailInfo& detail) { detail.shopItemMap.clear(); });
    enterAgain();
    EXPECT_FALSE(isGrey(offer(Perks), "GoldBtn"));
}

TEST_F(Shop, SaysWhyAPurchaseFails) {
    // The amount is chosen to fall between prices. It is too little for the first gold row, which
    // is refused with the tip about gold. It covers 120, the price in the Master row, but not the
    // 1200 on the label, so that order goes out and the server turns it down.
    change([](DetailInfo& detail) { detail.money = 159; });
    press(*goldRow(0)->find("BuyBtn"));
    EXPECT_TRUE(showsTip("shop_noGold"));

    // The client compares with the row's price, the server with the tenfold one on the label.
    EXPECT_EQ(textIn(offer(Master), "GoldLabel"), "1200");
    press(*offer(Master)->find("GoldBtn"));
    EXPECT_TRUE(showsTip("shop_state_1"));

    refuse(TcpUrlConst::BuyShopItem);
    press(*goldRow(2)->find("BuyBtn"));
    EXPECT_TRUE(showsTip("unknown_error"));
    refuse(TcpUrlConst::PayShopItem);
    press(*rowsOf("SuperItems")[0]->find("BuyBtn"));
    EXPECT_TRUE(showsTip("shop_pay_fail"));
    // Five failed purchases later not a coin has gone.
    EXPECT_EQ(gold(), 159);
}

TEST_F(Shop, GivesTheFreeClaimAtOnceAndTheNextOnlyAfterAWholeVideo) {
    const int before = gold();
    press(*offer(FreeGold)->find("ADBtn"));
    takeRewards();
    // The first claim needed no video. From here on the row shows its video sign, and the next
    // claims go through an advert.
    EXPECT_TRUE(offer(FreeGold)->find("ADObj")->activeSelf());

    // Closing the advert early gives nothing: the gold still stands at one claim of 100. After a
    // whole video it stands at two, and 2 of 4 claims are left.
    press(*offer(FreeGold)->find("ADBtn"));
    press("AdvertClose");
    EXPECT_EQ(gold(), before + 100);
    press(*offer(FreeGold)->find("ADBtn"));
    watchVideo();
    takeRewards();
    EXPECT_EQ(gold(), before + 200);
    EXPECT_EQ(textIn(offer(FreeGold), "Times"), localized("shop_buyCount", {2, 4}));
}

TEST_F(Shop, EndsEveryPaymentByPush) {
    press("btnAddMoney");
    shot("shop_products");
    Node* product = rowsOf("SuperItems")[0];
    EXPECT_EQ(textIn(product, "txtPrice"), localized("shop_moneyType", {"6.00"}));
    const int before = gold();
    drive.tap(*product->find("BuyBtn"));
    takeRewards();
    EXPECT_EQ(gold(), before + 720) << "the sale's amount";

    press("TabBar/battle");
    // The view is therefore opened directly and not by a tap.
    views().ShowUI("ui_first");  // its button is always hidden
    drive.wait(0.5);
    shot("first");
    press("ui_first/BuyBtn");
    takeRewards();
    EXPECT_EQ(held("card_tower"), 3);
    press("ui_first/CloseBtn");

    press("MonthBtn");
    // The countdown appears only once the card is bought, which the check after the purchase
    // relies on.
    EXPECT_FALSE(drive.visible("ui_month/CountDown"));
    press("ui_month/BuyBtn");
    takeRewards();
    EXPECT_EQ(views().CurrentUI()->name(), "ui_luckydraw") << "the month card holds tickets";
    // The draw view lies over the month view and has to go before the countdown is read. A few
    // moments of the month have passed by then, so it reads 29 days and 23 hours.
    press("ui_luckydraw/CloseBtn");
    EXPECT_EQ(drive.text("ui_month/CountDown"), localized("month_countdown", {"29d:23h"}));
    shot("month");
    press("ui_month/CloseBtn");

    press("TabBar/shop");
    press(*offer(Legend)->find("PayBtn"));
    takeRewards();
    EXPECT_EQ(held("goldlottery"), 1);
}

TEST_F(Shop, ShowsWhatThereIsOfOddTables) {
    const std::string words = "一个长得无论如何也放不进去的商品名称和说明文字";
    std::vector<std::string> rows;
    // In turn a good reward, none, one without a count, one without numbers, an unknown item, and
    // a good one again.
    for (const char* reward : {"1,gold,2000000000", "", "1,gold", "x,y,z", "2,nothing,1", "1,gold,2000000000"}) {
        // The number of rows so far gives the id and the type: the first four rows get type 1, the
        // fifth type 2 and the sixth type 3. The last two are the ones that DailyRandomTrans is
        // expected to list. Prices and counts are close to the top of a 32-bit int.
        rows.push_back(
            fmt::format(R"({{"shopId":"s{0}","shopType":{1},"cnType":2,"price":2000000000,"buyCount":2000000000,)"
                        R"("freeCount":2000000000,"itemDesc":"{2}","reward1":"{3}","reward2":"{3}"}})",
                        rows.size(), rows.size() < 4 ? 1 : rows.size() - 2, words, reward));
    }
    replaceTable("ShopItem", rows);
    replaceTable("Product",
                 {fmt::format(R"({{"id":1,"productName":"{}","count":2000000000,"productPrice":2000000000}})", words)});
    enterAgain();
    EXPECT_EQ(rowsOf("DailyRandomTrans").size(), 2U);
    EXPECT_EQ(rowsOf("SuperItems").size(), 1U);
    shot("shop_odd");

    // Without its table the month view still opens, but offers no button to buy.
    for (const char* table : {"ShopItem", "Product", "Activity"}) replaceTable(table, {});
    enterAgain();
    EXPECT_THAT(rowsOf("Daily4Items"), testing::IsEmpty());
    shot("shop_empty");
    press("TabBar/battle");
    press("MonthBtn");
    EXPECT_FALSE(drive.visible("ui_month/BuyBtn"));
    shot("month_empty");
}

}  // namespace
}  // namespace orb
