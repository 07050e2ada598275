/*
 * Checks the card view from the tap to the request that reaches the server. The tests shape the
 * player's data or the tables, open the view for a kind of match, tap tiles by the item id of
 * their card, and compare what is visible, what the player then holds and which searches were
 * sent. The match handler installed at set-up only records requests, so the tests stay in the
 * lobby. Changes made to the player while the view is open must show in it without reopening.
 */
#include <gmock/gmock.h>

#include "devserver/core/tables.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/ui/scroll_view.hpp"
#include "lobby/cardselect/card_item.hpp"
#include "lobby/cardselect/card_type.hpp"
#include "lobby/lobby_test.hpp"
#include "online/requests/addresses.hpp"
#include "online/requests/lobby_records.hpp"

namespace orb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CardScreen : public LobbyTest {
protected:
    // The player has the first twelve cards unlocked, and holds two stars and three bombs.
    void SetUp() override {
        enterLobby([](dev::Player& player) {
            player.detail.money = 1000;
            player.detail.packageItemMap = {{"card_star", 2}, {"perk_bomb", 3}};
        });
        // Stands in for the search: notes the request and returns a default reply, so tests can
        // look at what was asked.
        server().hub().on<MatchReq>(TcpUrlConst::Match, [this](dev::Player&, const MatchReq& request) {
            searches.push_back(request);
            return MatchResp{};
        });
    }

    // Closes a view that is still open first, so a test can open the screen again with another
    // type.
    void open(CardType type = {.DefaultID = 1}) {
        if (views().CurrentUI()) views().CloseUI();
        views().ShowUI("ui_card", {std::move(type)});
        drive.wait(0.6);
    }

    // Lets what the tap opens or sends take its course.
    void tap(std::string_view name) {
        drive.tap(name);
        drive.wait(0.4);
    }

    // Lists the ids of the tiles whose named part is visible, in the order of the tree.
    // activeInHierarchy also rules out tiles that are hidden themselves, so the default SelBtn
    // gives the tiles on offer. The result of find is used unchecked, so the part must exist in
    // every tile.
    std::vector<int> tilesWith(std::string_view part = "SelBtn") {
        std::vector<int> ids;
        UIManager::Traverse(&drive.get("ui_card"), [&](Node& node) {
            const auto* tile = node.get<CardItem>();
            if (tile && node.find(part)->activeInHierarchy()) ids.push_back(tile->ID());
        });
        return ids;
    }

    // Raises the stars along with the list, because an unlocked card that needs more stars stays
    // hidden unless it is held.
    void unlockEveryCard() {
        change([](DetailInfo& detail) {
            detail.starCount = 1000;
            detail.cardIdList.clear();
            for (int id = 1; id <= 28; ++id) detail.cardIdList.push_back(id);
        });
    }

    std::vector<MatchReq> searches;
};

TEST_F(CardScreen, OffersTheUnlockedCardsThatTheMatchAllows) {
    change([](DetailInfo& detail) {
        // The ids are given out of order and must come out sorted. Cards 13 and 19 drop out with 9
        // stars. card_sun is card 4, held but not unlocked, so it appears in no case.
        detail.cardIdList = {14, 2, 8, 13, 19, 1};
        detail.starCount = 9;
        detail.packageItemMap = {{"card_hierophant", 1}, {"card_sun", 1}};
    });
    // The tournament that bans card 1 leaves 2, 8 and 14. With qualities 1 and 3 allowed and card
    // 2 banned, 1 and 14 remain, so 8 fails on its quality. Outside a tournament the ban on card 1
    // has no effect. DefaultID 2 selects nothing in the tournament, although card 2 is shown.
    const struct {
        const char* what;
        CardType type;
        std::vector<int> shown, selected;
    } cases[] = {
        {"too few stars hide a card unless it is held", {.DefaultID = 8}, {1, 2, 8, 14}, {8}},
        {"a hidden default", {.Type = BattleType::Daily, .DefaultID = 13}, {1, 2, 8, 14}, {}},
        {"bans bind tournaments only", {.AllowQuality = {3}, .BanCardID = {1}, .DefaultID = 1}, {1, 2, 8, 14}, {1}},
        {"every quality", {.Type = BattleType::Tour, .BanCardID = {1}, .DefaultID = 2}, {2, 8, 14}, {}},
        {"some qualities", {.Type = BattleType::Tour, .AllowQuality = {1, 3}, .BanCardID = {2}}, {1, 14}, {}},
        {"an unknown kind of match", {.Type = BattleType{7}}, {}, {}},
    };
    for (const auto& c : cases) {
        open(c.type);
        EXPECT_EQ(tilesWith(), c.shown) << c.what;
        EXPECT_EQ(tilesWith("SelectObj"), c.selected) << c.what;
        EXPECT_EQ(drive.visible("CardPage"), !c.shown.empty()) << c.what;
    }
}

TEST_F(CardScreen, ATileOffersToPlayToBuyOrToWait) {
    change([&](DetailInfo& detail) {
        detail.cardIdList = {1, 2, 3, 4, 5};
        detail.packageItemMap["card_hermit"] = 12;
        // Card 1 has a wait too, but two are held, so it can be played; none of card 2 is held, so
        // it shows the countdown. Card 5 is held twelve times, card 3 can be played without
        // holding any, and card 4 costs gold.
        detail.freecardMap = {{1, session->nowMillis() + 90'000}, {2, session->nowMillis() + 5000}};
    });
    open();
    shot("cards_states");
    EXPECT_THAT(tilesWith("PlayBtn"), ElementsAre(1, 3, 5));
    EXPECT_THAT(tilesWith("AddBtn"), ElementsAre(2, 3, 4));
    EXPECT_THAT(tilesWith("numBg"), ElementsAre(1, 5));
    EXPECT_THAT(tilesWith("CDObj"), ElementsAre(2));
    EXPECT_THAT(tilesWith("GoldObj"), ElementsAre(4));
    EXPECT_EQ(drive.text("card_sun/GoldLabel"), "100");
    EXPECT_EQ(drive.text("card_hermit/numTxt"), "12");
    EXPECT_TRUE(drive.text("card_temperance/CDLabel").starts_with("00:0"));

    tap("card_temperance/BuyBtn");
    EXPECT_TRUE(showsTip("card_have_cd"));
    // The five seconds run out while the view is open, and the play button takes the place of the
    // buy button without reopening.
    drive.until("card_temperance/PlayBtn", 6);
    EXPECT_THAT(tilesWith("BuyBtn"), ElementsAre(4));
}

TEST_F(CardScreen, EveryCardHasAPreviewThatPlaysOnlyWhileItIsSelected) {
    unlockEveryCard();
    open();
    ScrollView& list = *drive.get("ui_card/Pages").get<ScrollView>();
    for (int id = 28; id >= 1; --id) {
        const CardConfig& card = *server().hub().tables().card(id);
        // Scrolls by the tile's distance from height 0, which brings the tile within reach of the
        // tap.
        list.setOffset(list.offset() - drive.get(card.itemId).worldPosition().y);
        tap(card.itemId + "/SelBtn");
        // Exactly one preview may be active, so selecting a tile must also end the one before.
        EXPECT_THAT(tilesWith("ani"), ElementsAre(id));
        EXPECT_EQ(drive.get(card.itemId + "/ani").get<Skeleton>()->animation(), "loop");
        EXPECT_FALSE(drive.visible(card.itemId + "/CardSp"));
        EXPECT_EQ(drive.text("CardDes"), card.des);
        if (id == 19) shot("cards_scrolled");
    }
}

TEST_F(CardScreen, PlayingAsksForTheKindOfMatchThatItWasOpenedFor) {
    change([](DetailInfo& detail) { detail.seasonInfo.maxCupCount = 60; });
    drive.until("DailyObj/DailyBtn", 2);
    tap("DailyObj/DailyBtn");
    tap("card_lovers/PlayBtn");
    // ASSERT, not EXPECT: the lines below read the first element, which must exist.
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches[0].roomType, BattleType::Daily);
    EXPECT_EQ(searches[0].card, 3);
    EXPECT_FALSE(drive.visible("ui_card"));
}

TEST_F(CardScreen, ASingleCardIsBoughtAndPlayedAtOnce) {
    open({.Type = BattleType::Tour, .TourType = 2});
    // One below the price of 100, so the purchase must fail.
    change([](DetailInfo& detail) { detail.money = 99; });
    EXPECT_EQ(drive.text("ui_card/txtMoney"), "99");
    tap("card_sun/BuyBtn");
    EXPECT_TRUE(showsTip("card_no_money"));

    change([](DetailInfo& detail) {
        detail.money = 100;
        // Locks card 5 while its tile is still on the screen. The tip must be the one for a locked
        // card, and no search is sent.
        std::erase(detail.cardIdList, 5);
    });
    tap("card_hermit/BuyBtn");
    EXPECT_TRUE(showsTip("card_no_lock"));
    EXPECT_THAT(searches, IsEmpty());

    // The money is exactly the price and ends at 0. One tap both buys the card and sends the
    // search, with the tournament type that the view was opened for.
    tap("card_sun/BuyBtn");
    EXPECT_EQ(player().detail.money, 0);
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches[0].roomType, BattleType::Tour);
    EXPECT_EQ(searches[0].tourType, 2);
    EXPECT_EQ(searches[0].card, 4);
}

TEST_F(CardScreen, ABundleIsBoughtInThePopUpAndShowsASecondLater) {
    open();
    tap("card_sun/AddBtn");
    shot("cards_buy");
    EXPECT_EQ(drive.text("BuyRoot/PriceLabel"), localized("card_buy_des", {400}));
    change([](DetailInfo& detail) { detail.money = 399; });
    tap("BuyRoot/BuyBtn");
    EXPECT_TRUE(showsTip("card_no_money"));

    change([](DetailInfo& detail) { detail.money = 400; });
    tap("BuyRoot/BuyBtn");
    // Unlike the single purchase, this only adds to the stock: the tile shows five cards and no
    // search is sent.
    drive.until("card_sun/PlayBtn", 1);
    EXPECT_FALSE(drive.visible("BuyRoot"));
    EXPECT_EQ(drive.text("card_sun/numTxt"), "5");
    EXPECT_EQ(drive.text("ui_card/txtMoney"), "0");
    EXPECT_THAT(searches, IsEmpty());
}

TEST_F(CardScreen, BundlePricesTruncateAndAMissingPriceSellsNothing) {
    // A bundle is five cards, and disCount counts in tenths. 15 * 5 * 3 / 10 = 22.5 becomes 22,
    // and 2000000000 * 5 * 9 / 10 = 9000000000 no longer fits into 32 bits.
    replaceTable("CardPrice", {R"({"cardId":4,"cardPrice":15,"disCount":3})",
                               R"({"cardId":5,"cardPrice":2000000000,"disCount":9})"});
    open();
    for (const auto& [card, price] : {std::pair{"card_sun", 22LL}, {"card_hermit", 9'000'000'000LL}}) {
        tap(std::string(card) + "/AddBtn");
        EXPECT_EQ(drive.text("BuyRoot/PriceLabel"), localized("card_buy_des", {price}));
        drive.tapAt({0, -560});
        drive.untilGone("BuyRoot", 1);
    }
    // card_devil has no row in the new price table, so both the bundle and the single purchase are
    // refused.
    for (const char* button : {"card_devil/AddBtn", "card_devil/BuyBtn"}) {
        // Lets the tip of the button before disappear, so the second button has to raise its own.
        drive.wait(3);
        tap(button);
        EXPECT_TRUE(showsTip("card_buy_tip_3")) << button;
        EXPECT_FALSE(drive.visible("BuyRoot"));
    }
    EXPECT_EQ(player().detail.money, 1000);
}

TEST_F(CardScreen, ARefusalShowsItsTipAndChangesNothing) {
    dev::Hub& hub = server().hub();
    // The code in each reply ends the key of its tip: 2 gives card_buy_tip_2, and below 3 gives
    // perk_change_tip_3 and 1 gives perk_buy_tip_1.
    hub.on<BuyCardReq>(TcpUrlConst::BuyCard, [](dev::Player&, const BuyCardReq&) { return BuyCardResp{2}; });
    hub.on<ChangePropReq>(TcpUrlConst::ChangeProp,
                          [](dev::Player&, const ChangePropReq&) { return ChangePropResp{3}; });
    hub.on<BuyPropReq>(TcpUrlConst::BuyProp, [](dev::Player&, const BuyPropReq&) { return BuyPropResp{1, {}}; });
    open();

    tap("card_sun/BuyBtn");
    EXPECT_TRUE(showsTip("card_buy_tip_2"));
    EXPECT_THAT(searches, IsEmpty());

    tap("perk1Btn");
    tap("btnPerk");
    EXPECT_TRUE(showsTip("perk_buy_tip_1"));
    tap("perk_bomb/btn");
    EXPECT_TRUE(showsTip("perk_change_tip_3"));
    EXPECT_FALSE(drive.visible("numBg1"));
}

TEST_F(CardScreen, OnlyAHeldOrDefaultPerkThatIsNotEquippedCanBeChosen) {
    const auto dimmed = [&](const std::string& perk) { return drive.get(perk + "/icon").graphic()->color.a < 1; };
    open();
    tap("perk2Btn");
    shot("cards_perks");
    EXPECT_EQ(drive.get("selPerk").worldPosition(), drive.get("perk2Btn").worldPosition());
    // perk_shuffle sits in the other slot and perk_owl is not held. perk_hammer is this slot's
    // own, and three of perk_bomb are held.
    EXPECT_TRUE(dimmed("perk_shuffle") && dimmed("perk_owl"));
    EXPECT_FALSE(dimmed("perk_hammer") || dimmed("perk_bomb"));

    tap("perk_shuffle/btn");
    EXPECT_EQ(TipsView::Instance()->shown(), "") << "the other slot's perk ignores the click";
    tap("perk_owl/btn");
    EXPECT_TRUE(showsTip("perk_change_tip_1"));
    tap("perk_hammer/btn");
    EXPECT_FALSE(drive.visible("perkObj")) << "the slot's own perk closes the chooser";

    tap("perk2Btn");
    tap("perk_bomb/btn");
    EXPECT_EQ(drive.text("numTxt2"), "3");
    tap("perk1Btn");
    tap("perk_hammer/btn");
    EXPECT_FALSE(drive.visible("numBg1"));
    // The first slot is kept as propLeft and the second as propRight, so the hammer is 1002 and
    // the bomb 1003.
    EXPECT_EQ(player().detail.propInfo.propLeft, 1002);
    EXPECT_EQ(player().detail.propInfo.propRight, 1003);

    change([](DetailInfo& detail) { detail.packageItemMap["perk_bomb"] = 4; });
    EXPECT_EQ(drive.text("numTxt2"), "4");
}

TEST_F(CardScreen, APerkGiftOpensInTheRewardPopUp) {
    open();
    tap("perk1Btn");
    // Read before the tap, because buying closes the chooser that shows the price.
    const int price = std::stoi(drive.text("perkGiftPrice"));
    tap("btnPerk");
    EXPECT_FALSE(drive.visible("perkObj"));
    drive.until("GetManager/GetBtn", 5);
    EXPECT_EQ(drive.text("ui_card/txtMoney"), std::to_string(1000 - price));
}

TEST_F(CardScreen, VeryLongNamesAndNumbersLeaveTheButtonsInReach) {
    open();
    replaceTable("Card", {R"({"ID":1,"cardName":"一张名字长得完全写不下的卡牌","color":0,"res":"unknown",
                              "itemId":"card_star","quality":1,"des":")" +
                          std::string(400, 'w') + R"("})"});
    // The largest signed 32-bit number, for both the money and the card count.
    change([](DetailInfo& detail) { detail.money = detail.packageItemMap["card_star"] = 2'147'483'647; });
    // Set before the view opens again, since the table now names a resource that does not exist.
    missingIsExpected = true;
    open();
    shot("cards_long");
    EXPECT_TRUE(drive.visible("card_star/CardSp")) << "a card without a preview keeps its picture";

    tap("perk1Btn");
    EXPECT_FALSE(drive.visible("PerkItem")) << "perks that the table lacks";
    tap("selPerk");
    // The money button closes the card view and turns the lobby to the shop page.
    tap("ui_card/btnMoney");
    EXPECT_FALSE(views().ShowingUI());
    EXPECT_EQ(pager().GetCurrentIndex(), MainPageController::shopPage);
}

}  // namespace
}  // namespace orb
