/*
 * Plays the reward pop-up from the granted items to the closing press and checks order, timing,
 * input blocking and backend traffic. A test hands items to the GetManager, lets time pass through
 * the driver and presses buttons as a player would. Requests end in a fake backend that keeps the
 * callbacks, so the test chooses when and how each one is answered. Refresh events are counted,
 * and a recording view shows whether the lucky draw was opened. Many of the waits sit just before
 * or after an expected change, so they depend on the pop-up's timing.
 */
#include "engine/input/input.hpp"
#include "engine/render/sprites.hpp"
#include "framework/events/event_dispatcher.hpp"
#include "framework/framework_fixture.hpp"
#include "framework/reward/get_manager.hpp"
#include "framework/reward/show_item.hpp"

namespace orb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

// Answers nothing by itself: requests are listed and their callbacks kept for the test to call.
// Both kinds of request share one failed callback, so it belongs to the latest request. A kept
// callback can be called again, which is how late replies are made.
struct FakeBackend : RewardBackend {
    void reroll(const std::string& uuid, Offered onOffered, Failed onFailed) override {
        requests.push_back("reroll " + uuid);
        offered = onOffered;
        failed = onFailed;
    }
    void take(const std::string& uuid, Callback<> onTaken, Failed onFailed) override {
        requests.push_back("take " + uuid);
        taken = onTaken;
        failed = onFailed;
    }
    int itemCount(const std::string& itemId) const override { return itemId == ticket ? 1 : 0; }
    bool isLotteryOpen() const override { return lotteryOpen; }
    int cardColor(const std::string& itemId) const override { return itemId.starts_with("perk") ? -1 : 2; }

    Names requests;
    Offered offered;
    Callback<> taken;
    Failed failed;
    std::string ticket;
    bool lotteryOpen = false;
};

DisplayItem grant(const std::string& id, int count = 1) {
    return {"", id, {{0, id, count}}};
}

// A pick carries a uuid, which the requests to the backend name, and one entry for each id to
// choose from; grant leaves the uuid empty.
DisplayItem pick(const std::string& uuid, const Names& ids, const std::string& box = "box_1") {
    DisplayItem item{uuid, box, {}};
    for (const auto& id : ids) item.rewardItems.push_back({0, id, 1});
    return item;
}

// It is an Object as well as a fixture so that its countRefresh can be registered as an event
// handler.
class Rewards : public FrameworkTest, public Object {
protected:
    Rewards() {
        root().spawn<UIManager>("UIManager").addView<RecordingView>("ui_luckydraw").calls = &drawCalls;
        auto owned = std::make_unique<FakeBackend>();
        // Taken before the backend is moved into the manager, which owns it from then on. The
        // pointer is good only while the manager lives.
        backend = owned.get();
        popUp = &root().spawn<GetManager>("GetManager", std::move(owned));
        EventDispatcher::instance().Regist(EventDef::Event_MainTopRefresh, {this, &Rewards::countRefresh});
    }

    void countRefresh() { ++refreshes; }
    void press(const char* button) {
        // Waits for the button first, because the pop-up shows its buttons only after a delay.
        drive.until(button);
        drive.tap(button);
    }
    Names cardNames() const {
        Names names;
        UIManager::Traverse(&popUp->node(), [&](Node& node) {
            // Names on inactive nodes are left out, so a card that has not been revealed does not
            // count.
            if (node.name() == "Name" && node.activeInHierarchy()) names.push_back(node.get<Text>()->text());
        });
        return names;
    }
    bool blocksInput() const {
        const Node* hit = engine().input().hit({300, -600});
        // True only if the topmost hit at this point lies in the pop-up; no hit at all counts as
        // not blocking.
        return hit && hit->isWithin(popUp->node());
    }

    FakeBackend* backend;
    GetManager* popUp;
    Names drawCalls;
    int refreshes = 0;
};

TEST_F(Rewards, ShowOneAfterAnotherInTheOrderOfTheirItems) {
    // Given as sun, bomb, gold, moon, but shown as gold, bomb, sun, moon.
    popUp->ShowItems({grant("card_sun", 3), grant("perk_bomb", 2), grant("gold", 1500), grant("card_moon")});
    drive.until("GoldRoot");
    EXPECT_EQ(drive.text("GoldLabel"), "+1,500");
    // Brackets the refresh: none after 0.85, one after 0.95.
    run(0.85);
    EXPECT_EQ(refreshes, 0);
    run(0.1);
    EXPECT_EQ(refreshes, 1);
    drive.until("ItemRoot");
    EXPECT_FALSE(drive.visible("GoldRoot"));
    EXPECT_EQ(drive.text("ItemLabel"), "炸弹 X2");

    drive.until("SureBtn");
    // The card must wait for the press however long it takes.
    run(5);
    EXPECT_THAT(cardNames(), ElementsAre("太阳"));
    EXPECT_EQ(drive.text("CardCount"), "x3");
    press("SureBtn");
    EXPECT_FALSE(drive.visible("SureBtn")) << "a second press would close the next card";
    drive.until("SureBtn");
    EXPECT_THAT(cardNames(), ElementsAre("月亮"));
    EXPECT_FALSE(drive.visible("CardCount"));
    press("SureBtn");
    run(1.6);
    EXPECT_FALSE(drive.visible("GetManager"));
    EXPECT_EQ(log.errors(), "");
}

// Three of the four items are dropped: an unknown id, a card without entries and a perk whose
// entry is unknown. The sun card is what blocks input at 1.4, and nothing does at 0.9.
TEST_F(Rewards, WhatCannotBeShownIsDroppedAndTakesNoInput) {
    popUp->ShowItems(
        {grant("unknown"), {"", "card_moon", {}}, grant("card_sun"), {"", "perk_bomb", {{7, "unknown", 1}}}});
    run(0.9);
    EXPECT_FALSE(blocksInput());
    run(0.5);
    EXPECT_TRUE(blocksInput());
    EXPECT_EQ(refreshes, 0);
}

// Gold differs from a card here: without an entry it still plays, shows its name in place of an
// amount and causes the refresh.
TEST_F(Rewards, GoldIsShownEvenWithoutAnEntry) {
    popUp->ShowItems({{"", "gold", {}}});
    drive.until("GoldRoot");
    EXPECT_EQ(drive.text("GoldLabel"), "金币");
    run(0.95);
    EXPECT_EQ(refreshes, 1);
    run(1.5);
    EXPECT_FALSE(drive.visible("GetManager"));
    EXPECT_EQ(log.errors(), "");
}

TEST_F(Rewards, TheCardsBackdropGoesWhenNoCardFollows) {
    popUp->ShowItems({grant("card_sun"), grant("highlottery")});
    press("SureBtn");
    run(6);
    EXPECT_TRUE(drive.visible("GetManager")) << "the draw is still pending";
    EXPECT_FALSE(blocksInput());
}

TEST_F(Rewards, APickIsRerolledThreeTimesAtMostAndClosesOnlyOnceTaken) {
    popUp->ShowItems({pick("u1", {"card_star", "card_sun", "card_moon"})});
    drive.until("MoreCardRoot");
    EXPECT_EQ(popUp->node().find("BoxSkeleton")->get<Skeleton>()->animation(), "born_lihe2");
    run(0.9);
    EXPECT_THAT(cardNames(), IsEmpty());
    press("RefreshBtn");
    // A refused reroll brings back the old cards and costs nothing: the label still reads 3 in the
    // first round of the loop.
    backend->failed("refused");
    EXPECT_THAT(cardNames(), ElementsAre("星星", "太阳", "月亮"));
    for (const char* left : {"3", "2", "1"}) {
        EXPECT_EQ(drive.text("RefreshLabel"), left);
        press("RefreshBtn");
        // The offer may differ in size from the one it replaces: four cards take the place of
        // three.
        backend->offered({"card_fool", "card_art", "card_world", "card_wand"});
    }
    EXPECT_EQ(drive.text("RefreshLabel"), "0");
    EXPECT_THAT(cardNames(), ElementsAre("愚者", "艺术", "世界", "权杖"));

    // Emptied so that the final list covers only what follows. It holds two takes and no reroll,
    // which shows that the press at 0 sent nothing.
    backend->requests.clear();
    press("RefreshBtn");
    press("GetBtn");
    // A refused take leaves the pick open, so the same uuid is taken again.
    backend->failed("refused");
    run(3);
    press("GetBtn");
    backend->taken();
    run(1.05);
    EXPECT_FALSE(drive.visible("CardRoot"));
    EXPECT_THAT(backend->requests, ElementsAre("take u1", "take u1"));
    EXPECT_EQ(log.errors(), "");
}

TEST_F(Rewards, AnOpenPickOutlastsNewRewardsAndLateReplies) {
    popUp->ShowItems({pick("u1", {"card_star"}, "box_random")});
    press("RefreshBtn");
    backend->offered({"card_sun"});
    popUp->ShowItems({pick("u2", {"perk_bomb", "perk_owl"}, "box_perk")});
    popUp->ShowGold();
    run(5);
    EXPECT_THAT(cardNames(), ElementsAre("太阳"));
    EXPECT_EQ(drive.text("RefreshLabel"), "3");

    press("GetBtn");
    backend->taken();
    drive.until("GetBtn");
    // Neither callback has been replaced since the first pick, so both replies belong to u1. The
    // open pick u2 must keep its own two cards and must not close.
    backend->taken();
    backend->offered({"card_moon"});
    run(3);
    EXPECT_THAT(cardNames(), ElementsAre("炸弹", "猫头鹰"));
    press("GetBtn");
    EXPECT_THAT(backend->requests, ElementsAre("reroll u1", "take u1", "take u2"));
    EXPECT_EQ(log.errors(), "");
}

// Gold opens the draw with argument 3 even though no ticket is held. The low ticket opens it
// without an argument, and the high one does so only while the lottery is open.
TEST_F(Rewards, ATicketOpensTheDrawItCanBeUsedOn) {
    const struct {
        const char *granted, *held;
        bool lotteryOpen;
        Names expected;
    } cases[] = {
        {"goldlottery", "", false, {"ui_luckydraw enter 3"}},
        {"lowlottery", "lowlottery", false, {"ui_luckydraw enter"}},
        {"highlottery", "highlottery", false, {}},
        {"highlottery", "highlottery", true, {"ui_luckydraw enter"}},
    };
    for (const auto& c : cases) {
        backend->ticket = c.held;
        backend->lotteryOpen = c.lotteryOpen;
        popUp->ShowItems({grant(c.granted)});
        run(1.5);
        EXPECT_THAT(drawCalls, IsEmpty());
        run(2);
        // Takes the notes and empties the list in one step, so the next case starts from nothing.
        EXPECT_EQ(std::exchange(drawCalls, {}), c.expected) << c.granted;
        UIManager::Instance()->ReturnHome();
    }
}

// The marks come one after the other: at 0.75 only the cup is visible, by 1.45 the active mark is
// too. The single refresh comes after that, and by 2.85 the pop-up is gone. Input is not blocked
// at the first check.
TEST_F(Rewards, AMatchsGainsFlyInTurnOverAUsableLobby) {
    popUp->ShowBattleEndObj(false, true, true);
    run(0.75);
    EXPECT_TRUE(drive.visible("CupMark"));
    EXPECT_FALSE(drive.visible("GoldMark") || drive.visible("ActiveMark") || blocksInput());
    run(0.7);
    EXPECT_TRUE(drive.visible("ActiveMark"));
    EXPECT_EQ(refreshes, 0);
    run(1.4);
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(drive.visible("GetManager"));
    EXPECT_EQ(log.errors(), "");
}

TEST_F(Rewards, AnItemWidgetShowsEachKindOfCount) {
    const struct {
        const char* id;
        int count;
        bool showOne;
        const char *label, *icon;
    } cases[] = {
        {"card_sun", 1, false, nullptr, "ui_icon_dj_sun"},
        {"gold", 1, true, "X1", "ui_icon_gold"},
        {"unknown", 5, true, nullptr, nullptr},
        {"doublesession", 1, false, "X1", "ui_icon_doublesession"},
        {"doubletime", 90, true, "1.5分钟", "ui_icon_doubletime"},
        {"doubletime", 1800, true, "30分钟", "ui_icon_doubletime"},
    };
    // One widget serves all cases, so each binding must also clear what the last one left:
    // "unknown" follows gold and must show neither its label nor its icon.
    auto& widget = root().spawn<ShowItem>("ShowItem");
    for (const auto& c : cases) {
        widget.BindItem(c.id, c.count, c.showOne);
        // A null stands for a hidden label, and EXPECT_STREQ treats null as equal only to null.
        // For the time item the count is turned into minutes: 90 / 60 gives 1.5, and 1800 / 60
        // gives 30 without decimals.
        EXPECT_STREQ(widget.CountLabel->activeSelf() ? widget.CountLabel->text().c_str() : nullptr, c.label) << c.id;
        EXPECT_STREQ(widget.Icon->sprite ? widget.Icon->sprite->name.c_str() : nullptr, c.icon) << c.id;
    }
}

}  // namespace
}  // namespace orb
