#include "engine/ui/button.hpp"
#include "lobby/cardselect/card_type.hpp"
#include "lobby/lobby_test.hpp"

namespace orb {
namespace {

// Where a buy button is, and where its purchase goes.
struct BuyButton {
    const char* what;
    const char* address;
    std::function<Node&(class Purchase&)> reach;
};

void PrintTo(const BuyButton& button, std::ostream* out) {
    *out << button.what;
}

class Purchase : public LobbyTest, public testing::WithParamInterface<BuyButton> {
protected:
    void SetUp() override {
        enterLobby([](dev::Player& player) {
            player.detail.money = 5000;
            player.detail.packageItemMap = {{"card_star", 2}};
        });
        server().hub().on<MatchReq>(TcpUrlConst::Match, [](dev::Player&, const MatchReq&) { return MatchResp{}; });
        server().hub().intercept = [this](const std::string& address, const std::string&) {
            ++asked[address];
            return std::optional<Response>{};
        };
    }

public:
    Node& shopRow(const char* list, std::size_t index, const char* button) {
        press("TabBar/shop");
        return *rowsOf(list).at(index)->find(button);
    }
    Node& onCardScreen(std::initializer_list<const char*> taps, const char* button) {
        views().ShowUI("ui_card", {CardType{.DefaultID = 1}});
        drive.wait(0.6);
        for (const char* name : taps) press(name);
        return drive.get(button);
    }
    Node& offer(const char* view) {
        press("TabBar/battle");
        views().ShowUI(view);
        drive.wait(0.5);
        return drive.get(std::string(view) + "/BuyBtn");
    }

    std::map<std::string, int> asked;
};

TEST_P(Purchase, TakesNoSecondTapUntilItIsAnswered) {
    Node& node = GetParam().reach(*this);
    const Button& button = *node.get<Button>();
    server().answerLate(GetParam().address, 1500);

    press(node);
    shot(std::string("purchase_unanswered_") + GetParam().what);
    press(node);
    EXPECT_EQ(asked[GetParam().address], 1);
    EXPECT_FALSE(button.interactable());

    drive.wait(1.5);
    EXPECT_EQ(asked[GetParam().address], 1);
    EXPECT_TRUE(button.interactable()) << "once answered";
}

const BuyButton buyButtons[] = {
    {"goldRow", TcpUrlConst::BuyShopItem, [](Purchase& t) -> Node& { return t.shopRow("Daily4Items", 2, "BuyBtn"); }},
    {"offerForGold", TcpUrlConst::BuyShopItem,
     [](Purchase& t) -> Node& { return t.shopRow("DailyRandomTrans", 3, "GoldBtn"); }},
    {"freeClaim", TcpUrlConst::BuyShopItem,
     [](Purchase& t) -> Node& { return t.shopRow("DailyRandomTrans", 0, "ADBtn"); }},
    {"offerForMoney", TcpUrlConst::PayShopItem,
     [](Purchase& t) -> Node& { return t.shopRow("DailyRandomTrans", 5, "PayBtn"); }},
    {"product", TcpUrlConst::PayShopItem, [](Purchase& t) -> Node& { return t.shopRow("SuperItems", 0, "BuyBtn"); }},
    {"monthCard", TcpUrlConst::PayShopItem, [](Purchase& t) -> Node& { return t.offer("ui_month"); }},
    {"firstPurchase", TcpUrlConst::PayShopItem, [](Purchase& t) -> Node& { return t.offer("ui_first"); }},
    {"cardTile", TcpUrlConst::BuyCard, [](Purchase& t) -> Node& { return t.onCardScreen({}, "card_sun/BuyBtn"); }},
    {"cardBundle", TcpUrlConst::BuyCard,
     [](Purchase& t) -> Node& { return t.onCardScreen({"card_sun/AddBtn"}, "BuyRoot/BuyBtn"); }},
    {"perkGift", TcpUrlConst::BuyProp, [](Purchase& t) -> Node& { return t.onCardScreen({"perk1Btn"}, "btnPerk"); }},
};

std::string nameOf(const testing::TestParamInfo<BuyButton>& button) {
    return button.param.what;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, Purchase, testing::ValuesIn(buyButtons), nameOf);

}  // namespace
}  // namespace orb
