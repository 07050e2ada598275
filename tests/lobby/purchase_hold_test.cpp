/*
 * Checks that a buy button is held from the tap until its order ends, however it ends. A
 * parameterized test crosses a table of buttons with a table of endings: it reaches the button,
 * runs the ending, and then looks at the number of requests and the state of the button. The
 * fixture intercepts requests on the server, both to count them by address and to put its own
 * answer in place of the server's. Two more tests take holds on a bare button, without lobby or
 * server.
 */
#include "lobby/purchase_hold.hpp"

#include "engine/ui/button.hpp"
#include "lobby/cardselect/card_type.hpp"
#include "lobby/lobby_test.hpp"
#include "online/eventbus/vertx_behaviour.hpp"
#include "online/requests/tcp_manager.hpp"
#include "support/engine_test.hpp"

namespace orb {
namespace {

// Declared ahead because the two structs below name the fixture, while the fixture takes both of
// them as its parameter.
class Purchase;

// Where a buy button is, and where its purchase goes.
struct BuyButton {
    const char* what;
    const char* address;
    // Goes to the button through the tabs or views and gives it. It can be called a second time in
    // a test, which finds the button again after its view was shut.
    std::function<Node&(Purchase&)> reach;
};

// How an order ends: `end` taps the button, sees the order through, and gives the button as the player now finds it.
struct Ending {
    const char* what;
    // A pointer to a member of the fixture, which is why the endings are public there while the
    // helpers that they share are protected.
    Node& (Purchase::*end)(const BuyButton&, Node&);
    bool undone;  // nothing was bought, so a tap afterwards orders again
};

using Order = std::tuple<BuyButton, Ending>;

// googletest finds this through the argument's type and prints the two names in place of the raw
// contents of the tuple.
void PrintTo(const Order& order, std::ostream* out) {
    *out << std::get<0>(order).what << " " << std::get<1>(order).what;
}

class Purchase : public LobbyTest, public testing::WithParamInterface<Order> {
protected:
    void SetUp() override {
        enterLobby([](dev::Player& player) {
            player.detail.money = 5000;
            player.detail.packageItemMap = {{"card_star", 2}};
        });
        server().hub().on<MatchReq>(TcpUrlConst::Match, [](dev::Player&, const MatchReq&) { return MatchResp{}; });
        // Reads `answer` when a request arrives, so an ending must set it before it taps. The
        // count goes up first, and so covers requests whose answer is replaced or comes late.
        server().hub().intercept = [this](const std::string& address, const std::string&) {
            ++asked[address];
            return answer;
        };
    }

public:
    // Switches to the shop tab first, so it works from another page too. Rows count from 0 in the
    // order of the list.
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
    // The view's name goes in front of the button's, as BuyBtn is a name that several views and
    // rows use.
    Node& offer(const char* view) {
        press("TabBar/battle");
        views().ShowUI(view);
        drive.wait(0.5);
        return drive.get(std::string(view) + "/BuyBtn");
    }

    // The one ending in which the server's own answer stands, so something is really bought. The
    // delay of 1.5 seconds leaves time for a second tap while the order waits, and that tap must
    // send nothing.
    Node& answered(const BuyButton& buy, Node& node) {
        server().answerLate(buy.address, 1500);
        press(node);
        shot(std::string("purchase_unanswered_") + buy.what);
        press(node);
        EXPECT_EQ(asked[buy.address], 1);
        EXPECT_FALSE(node.get<Button>()->interactable());
        drive.wait(1.5);
        return node;
    }
    Node& refused(const BuyButton& buy, Node& node) { return answeredWith(refusal(), buy, node); }
    // The reply claims success, but its body is an empty list that cannot be read as the result.
    // The order must end as a failure and free the button, with the error in the log.
    Node& unreadable(const BuyButton& buy, Node& node) {
        answeredWith(Response{"success", "[]"}, buy, node);
        EXPECT_THAT(log.errors(), testing::HasSubstr("unreadable reply"));
        return node;
    }
    // The server refuses, so that the order that it heard of before the cut leaves nothing bought.
    Node& cutLine(const BuyButton& buy, Node& node) {
        answer = refusal();
        // A minute outlasts both waits below, of 15 seconds at most each, so the order can end
        // only through the cut and not through a late answer.
        server().answerLate(buy.address, 60'000);
        orderAndWait(buy, node);
        server().cutConnections();
        drive.untilTrue(
            "the order to fail", [] { return bus().awaitedReplies() == 0; }, 15);
        drive.untilTrue(
            "the line to stand again", [] { return bus().isConnected(); }, 15);
        // Takes the minute's delay off again for the tap with which the test goes on.
        server().answerLate(buy.address, 0);
        return node;
    }
    // The answer comes while the view is shut; the button is looked at when it is opened again.
    Node& viewClosed(const BuyButton& buy, Node& node) {
        answer = refusal();
        server().answerLate(buy.address, 1500);
        orderAndWait(buy, node);
        // A button in a view is shut away by closing the view. Shop rows stand on a page with no
        // view open, so there the change of tab does it.
        if (views().CurrentUI()) {
            views().CloseUI();
        } else {
            press("TabBar/battle");
        }
        drive.wait(1.5);
        // Looked up anew through the same path as at first, since `node` belongs to the view as it
        // was before it was shut.
        return buy.reach(*this);
    }
    // As no tap through the pointer can, for it takes one release a frame.
    Node& twoTapsInAFrame(const BuyButton& buy, Node& node) {
        answer = refusal();
        server().answerLate(buy.address, 1500);
        Button& button = *node.get<Button>();
        // Both calls come before a frame can pass, so the hold must work within the first call
        // itself. The 0.45 seconds that follow let a second request show up in the count, yet end
        // well before the answer at 1.5 seconds.
        button.onClick();
        button.onClick();
        drive.wait(0.45);
        EXPECT_EQ(asked[buy.address], 1);
        EXPECT_FALSE(button.interactable());
        drive.wait(1.5);
        return node;
    }

protected:
    // Sets the reply and the delay before the tap, then waits out the 1.5 seconds so that the
    // order has ended on return.
    Node& answeredWith(Response reply, const BuyButton& buy, Node& node) {
        answer = std::move(reply);
        server().answerLate(buy.address, 1500);
        orderAndWait(buy, node);
        drive.wait(1.5);
        return node;
    }
    void orderAndWait(const BuyButton& buy, Node& node) {
        press(node);
        EXPECT_EQ(asked[buy.address], 1);
        EXPECT_FALSE(node.get<Button>()->interactable()) << "while the order waits";
    }
    static Response refusal() { return dev::Refusal{403, "refused"}.response(); }
    static const VertxBehaviour& bus() { return TcpManager::Instance()->eventBus(); }

    // Requests by address since the lobby was entered. An address that was not asked reads as 0.
    std::map<std::string, int> asked;
    std::optional<Response> answer;  // in place of the server's, when there is one
};

// Only the first ending leaves something bought. After the others the same button must order
// again, which `undone` tells the test to try.
const Ending endings[] = {
    {"answered", &Purchase::answered, false},    {"refused", &Purchase::refused, true},
    {"unreadable", &Purchase::unreadable, true}, {"cutLine", &Purchase::cutLine, true},
    {"viewClosed", &Purchase::viewClosed, true}, {"twoTapsInAFrame", &Purchase::twoTapsInAFrame, true},
};

TEST_P(Purchase, HoldsItsButtonUntilTheOrderEnds) {
    const auto& [buy, ending] = GetParam();
    Node& before = buy.reach(*this);
    // Kept from before the tap, as the button must come back with the look that it had and not
    // with a fixed one.
    const float alpha = before.alpha;

    Node& node = (this->*ending.end)(buy, before);
    // Counted again after the ending has run its waits, so an order repeated later, for instance
    // once the line stands again, would show here.
    EXPECT_EQ(asked[buy.address], 1);
    EXPECT_TRUE(node.get<Button>()->interactable()) << "once the order has ended";
    EXPECT_EQ(node.alpha, alpha);

    if (!ending.undone) return;
    press(node);
    EXPECT_EQ(asked[buy.address], 2) << "a tap once the order has ended";
}

// The lambdas state their return type because a deduced one would drop the reference and return a
// copy of the node. Several buttons share an address, which does no harm, as each test uses a
// single button and starts its own count.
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

// Names of googletest cases may hold only letters, digits and underscores, so each `what` in both
// tables is a single word. An example is goldRow_answered.
std::string nameOf(const testing::TestParamInfo<Order>& order) {
    return std::string(std::get<0>(order.param).what) + "_" + std::get<1>(order.param).what;
}

// Ten buttons by six endings make sixty tests.
INSTANTIATE_TEST_SUITE_P(EveryKind, Purchase,
                         testing::Combine(testing::ValuesIn(buyButtons), testing::ValuesIn(endings)), nameOf);

// A hold on its own, on a bare button.
class Hold : public EngineTest {
protected:
    // One button serves all the cases of a test, so each case has to set its state anew before it
    // takes a hold.
    Button& button = root().addChild("BuyBtn", Vec2(0), Vec2(100)).add<Button>();
};

TEST_F(Hold, GivesTheButtonBackAsItFoundIt) {
    const struct {
        const char* what;
        bool usable;
        float alpha;
        bool freedByCall;
    } cases[] = {
        {"a usable button", true, 1, true},
        {"one with an alpha of its own", true, 0.8f, true},
        {"one that takes no taps", false, 0.45f, true},
        {"a usable button whose last copy goes", true, 0.8f, false},
        {"one that takes no taps, whose last copy goes", false, 0.45f, false},
    };
    for (const auto& c : cases) {
        button.setInteractable(true);
        button.setInteractable(c.usable);
        // Set last, so that the alpha of the case stands whatever the two calls above did to it.
        button.node().alpha = c.alpha;
        {
            // The end of this block drops the last copy of the hold. Where the call has already
            // freed the button, that must change nothing more; where it has not, it must free the
            // button by itself.
            const PurchaseHold hold(button);
            EXPECT_FALSE(button.interactable()) << c.what;
            if (c.freedByCall) hold();
        }
        EXPECT_EQ(button.interactable(), c.usable) << c.what;
        EXPECT_EQ(button.node().alpha, c.alpha) << c.what;
    }
}

// A hold taken on a button that another still holds must not keep it once both have ended.
TEST_F(Hold, ASecondHoldNeverOutlastsTheFirst) {
    for (const bool firstEndsFirst : {true, false}) {
        const char* order = firstEndsFirst ? "the first ended first" : "the second ended first";
        button.setInteractable(true);
        // The second hold finds a button that is already out of use. If it simply put back what it
        // found, the button would stay dead after both had ended. The holds are built in place, so
        // no other copy can keep one alive past its reset.
        std::optional<PurchaseHold> first(std::in_place, button), second(std::in_place, button);
        (firstEndsFirst ? first : second).reset();
        if (!firstEndsFirst) {
            EXPECT_FALSE(button.interactable()) << "while the first waits";
        }
        (firstEndsFirst ? second : first).reset();
        EXPECT_TRUE(button.interactable()) << order;
        EXPECT_EQ(button.node().alpha, 1) << order;
    }
}

}  // namespace
}  // namespace orb
