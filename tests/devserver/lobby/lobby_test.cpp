/*
 * Plays single lobby requests against the real tables and checks the reply, the player's record
 * and sometimes the push that follows. Most tests set money or items directly through `detail`,
 * then send requests whose order matters, because each one builds on what the last left behind.
 * Time moves only by `logInAt` or `hub.poll`, which is how daily resets, season ends and expiries
 * are reached.
 */
#include "devserver/lobby/lobby_fixture.hpp"

namespace orb::dev {
namespace {

using namespace TcpUrlConst;
using Lobby = LobbyFixture;

// The first number of a request picks the offer: 1 is a single copy, 2 is five copies. Card 5
// costs 100 singly but 400 for five, so 450 leaves 50. Card 1 is sold in fives but not singly, and
// there is no offer 3.
TEST_F(Lobby, CardsAreSoldSinglyOrInDiscountedFives) {
    const struct {
        BuyCardReq request;
        int money, state, left, copies;
    } cases[] = {
        {{1, 5}, 100, 0, 0, 1},
        {{2, 5}, 450, 0, 50, 5},
        {{2, 1}, 200, 0, 0, 5},
        {{1, 5}, 99, BuyCardState::NoGold, 99, 0},
        {{1, 28}, 9000, BuyCardState::Locked, 9000, 0},
        {{1, 1}, 9000, BuyCardState::NotForSale, 9000, 0},
        {{3, 5}, 9000, BuyCardState::NotForSale, 9000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(writeRecord(c.request));
        detail.money = c.money;
        // The expected copies are absolute counts, so nothing may carry over from the previous
        // case.
        detail.packageItemMap.clear();
        EXPECT_EQ(ask<BuyCardResp>(BuyCard, c.request).state, c.state);
        EXPECT_EQ(detail.money, c.left);
        EXPECT_EQ(countOf(player, tables.card(c.request.cardId)->itemId), c.copies);
    }
}

// The player starts with 1001 in the left slot and 1002 in the right. Slot 1 is therefore refused
// 1002, while 1003 may replace it in slot 2.
TEST_F(Lobby, APerkSlotTakesOnlyAHeldPerkThatIsNotInTheOther) {
    const auto change = [&](int slot, int id) {
        return ask<ChangePropResp>(ChangeProp, ChangePropReq{slot, id}).state;
    };
    EXPECT_EQ(change(1, 1002), ChangePerkState::InOtherSlot);
    EXPECT_EQ(change(1, 1010), ChangePerkState::NoneHeld);
    EXPECT_EQ(change(1, 4), ChangePerkState::NoSuchPerk);
    EXPECT_EQ(change(2, 1003), 0);
    // Comparing the record as text shows both that slot 2 is the right one and that the three
    // refused changes left the left slot alone.
    EXPECT_EQ(writeRecord(detail.propInfo), R"({"propLeft":1001,"propRight":1003})");
}

// The flag in the request separates rerolling (false) from taking the offer (true). A reroll
// without an advert is refused, and so is a fourth one with an advert; neither uses up the pick.
TEST_F(Lobby, APickIsRerolledThreeTimesAndGrantedOnceAsLastShown) {
    detail.packageItemMap.clear();
    const DisplayItem box = ask<BuyPropResp>(BuyProp, BuyPropReq{1, "box_perk"}).displayItems.at(0);
    EXPECT_EQ(box.rewardItems.size(), 3u);
    EXPECT_TRUE(refused(RandomCard, RandomItemReq{{}, false, box.uuid}));
    std::vector<std::string> offered;
    for (int i = 0; i < 3; ++i)
        offered = ask<RandomItemResp>(RandomCard, RandomItemReq{advert, false, box.uuid}).itemIds;
    EXPECT_TRUE(refused(RandomCard, RandomItemReq{advert, false, box.uuid}));
    EXPECT_TRUE(detail.packageItemMap.empty());

    // Taking the offer twice must succeed both times, since `ask` throws on a refusal, yet each
    // item is held once. The items are those of the third reroll, not the ones the box first
    // showed.
    for (int i = 0; i < 2; ++i) ask<RandomItemResp>(RandomCard, RandomItemReq{{}, true, box.uuid});
    EXPECT_EQ(detail.packageItemMap,
              (std::map<std::string, int>{{offered.at(0), 1}, {offered.at(1), 1}, {offered.at(2), 1}}));
}

// The box is opened but never answered, so the second login has to grant what it showed. It takes
// place at the same moment as the first, which shows that no new day is needed.
TEST_F(Lobby, APickLeftOpenIsGrantedAtTheNextLoginAndUnlocksItsCards) {
    const DisplayItem box = grantTexts(hub, player, {"3,box_5,1"}).at(0);
    logInAt(start);
    for (const RewardItem& reward : box.rewardItems) {
        const CardConfig* card = findRow(tables.Card, &CardConfig::itemId, reward.itemId);
        EXPECT_EQ(card->quality, 5);
        EXPECT_EQ(countOf(player, reward.itemId), 1);
        EXPECT_TRUE(contains(detail.cardIdList, card->ID));
    }
}

// One free claim and three with an advert make up the day's limit of four for free_gold.
TEST_F(Lobby, ShopRowsKeepTheirPricesAndLimitsUntilMidnight) {
    const auto buy = [&](const char* id, ADInfo ad = {}) {
        return ask<BuyStoreItemResp>(BuyShopItem, BuyStoreItemReq{ad, id}).state;
    };
    detail.money = 1199;
    EXPECT_EQ(buy("pack_master"), ShopState::NoGold);
    EXPECT_EQ(buy("nothing"), ShopState::NotForSale);
    EXPECT_EQ(buy("free_gold"), 0);
    EXPECT_EQ(buy("free_gold"), ShopState::AdvertNeeded);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(buy("free_gold", advert), 0);
    EXPECT_EQ(buy("free_gold", advert), ShopState::LimitReached);
    EXPECT_EQ(buy("pack_master"), 0);
    // The balance is 1199 plus four payouts of free_gold minus the price of the pack. It ends at
    // 399, so the price is 800 more than the four payouts together.
    EXPECT_EQ(detail.money, 399);
    // The pack also brings 30 minutes of doubled rewards, counted from the time of purchase.
    EXPECT_EQ(detail.battleEndReward.doubleRewardEndTime, start + 1'800'000);

    // Polling at midnight is enough for the reset: the player does not log in again, but is sent a
    // record with an empty shop map, and the free claim is back.
    hub.poll(start + millisPerDay / 2);
    EXPECT_THAT(pushed[GetDetailInfo + player.id], testing::HasSubstr(R"("shopItemMap":{})"));
    EXPECT_EQ(buy("free_gold"), 0);
}

// Money is set to zero before each order, so the helper returns the gain of that order alone.
TEST_F(Lobby, OrdersDeliverTheSaleTheFirstPurchaseOnceAndTheMonthCardDaily) {
    const auto gainOf = [&](const char* product) {
        detail.money = 0;
        EXPECT_TRUE(completeOrder(hub, ask<PreOrderResp>(PayShopItem, PreOrderReq{product}).orderId));
        return detail.money;
    };
    // The sale adds a fifth to the 600 of the product; eight days later the same order brings the
    // plain 600.
    EXPECT_EQ(gainOf("gold_1"), 720);
    logInAt(start + 8 * millisPerDay);
    EXPECT_EQ(gainOf("gold_1"), 600);
    gainOf("first_pack");
    EXPECT_THAT(pushed[NotifySuccess + player.id], testing::HasSubstr("card_world"));
    EXPECT_TRUE(refused(PayShopItem, PreOrderReq{"first_pack"}));
    EXPECT_TRUE(refused(PayShopItem, PreOrderReq{"nothing"}));

    // The card is bought on day 8. Day 9 pays at the first login and not at the second, and by day
    // 39, 31 days after the purchase, it has run out.
    gainOf("month_card");
    EXPECT_EQ(logInAt(start + 9 * millisPerDay).monthCardRewards.size(), 1u);
    EXPECT_TRUE(logInAt(start + 9 * millisPerDay).monthCardRewards.empty());
    EXPECT_TRUE(logInAt(start + 39 * millisPerDay).monthCardRewards.empty());
}

// Tasks 401 and 402 form a chain. 3000 cleared balls suffice for both, but 402 counts as
// unfinished until 401 has been claimed, which is why the loop takes them in this order.
TEST_F(Lobby, TasksAreClaimedOnceInChainOrderAndOnlyDailyOnesComeBack) {
    const auto claim = [&](int id, ADInfo ad = {}) {
        return ask<TaskRewardResp>(GetTaskAward, TaskRewardReq{ad, id}).state;
    };
    EXPECT_EQ(claim(2), TaskState::Unfinished);
    EXPECT_EQ(claim(-1), TaskState::NoSuchTask);
    countDeed(hub, player, Deed::BallCleared, 3000);
    EXPECT_EQ(claim(402), TaskState::Unfinished);
    // Asking without the advert does not use up the claim, as task 6 is still granted in the loop
    // below.
    EXPECT_EQ(claim(6), TaskState::AdvertNeeded);
    for (const int id : {1, 6, 401, 402}) {
        EXPECT_EQ(claim(id, advert), 0) << id;
        EXPECT_EQ(claim(id, advert), TaskState::AlreadyTaken) << id;
    }
    // The new day brings back tasks 1 and 6 with fresh counts. The login alone finishes task 1,
    // while task 6 needs new deeds; the chain task stays taken.
    logInAt(start + millisPerDay);
    EXPECT_EQ(claim(1), 0);
    EXPECT_EQ(claim(6, advert), TaskState::Unfinished);
    EXPECT_EQ(claim(401), TaskState::AlreadyTaken);
}

// A step is refused while the score is too low, once it has been paid, and when no step has
// exactly that score, such as 51.
TEST_F(Lobby, TheActivityLadderPaysEachStepOncePerActivity) {
    EXPECT_TRUE(refused(GetActiveAward, ActiveRewardReq{20}));
    hub.request(player, GMUrlConst::AddActiveScore, "");
    EXPECT_EQ(ask<ActiveRewardResp>(GetActiveAward, ActiveRewardReq{50}).displayItems.size(), 1u);
    EXPECT_TRUE(refused(GetActiveAward, ActiveRewardReq{50}));
    EXPECT_TRUE(refused(GetActiveAward, ActiveRewardReq{51}));

    // The end time is passed by value, so it stays the old end even though the login moves the
    // tables on. Afterwards the same row ends later than now, and the score and claimed steps have
    // started over.
    logInAt(tables.ActivityTime[0].endTimeStamp);
    EXPECT_GT(tables.ActivityTime[0].endTimeStamp, hub.now());
    EXPECT_EQ(detail.activityScore.score, 0);
    EXPECT_TRUE(detail.activeRewardList.empty());
}

// With 210 cups the step at 60 is reached but refused, because the one at 30 comes first. The
// claim segment stays 1 up to and including the step at 200 and turns to 2 after it.
TEST_F(Lobby, TheSeasonTrackIsClaimedInOrderAndEndsWithTheRankRewards) {
    addCups(hub, player, 210);
    EXPECT_TRUE(refused(GetSegmentAward, SegmentRewardReq{60}));
    for (const int cups : {30, 60, 100, 150, 200}) {
        EXPECT_EQ(detail.seasonInfo.cupRewardSegment, 1);
        EXPECT_FALSE(ask<SegmentRewardResp>(GetSegmentAward, SegmentRewardReq{cups}).displayItems.empty());
    }
    EXPECT_EQ(detail.seasonInfo.cupRewardSegment, 2);
    EXPECT_TRUE(refused(GetSegmentAward, SegmentRewardReq{260}));

    // The value is copied because the login changes the season's times, and both logins must
    // happen at the same moment: the first pays the rank rewards, the second has none left.
    const Millis end = tables.SeasonTime[0].endTimeStamp;
    EXPECT_EQ(logInAt(end).seasonRewards.at(0).rewardItems.at(0), tables.SeasonReward[1].rewards[0]);
    EXPECT_EQ(detail.seasonInfo.currentCupCount, 0);
    EXPECT_TRUE(detail.cupCountRewardList.empty());
    EXPECT_TRUE(logInAt(end).seasonRewards.empty());
}

// This kind of advert counts twice a day. A request without an advert adds nothing, and the third
// view is over the limit. The box for two adverts is refused while only one has been counted.
TEST_F(Lobby, AdvertsCountTowardsTheirLimitAndTheBoxes) {
    const auto watch = [&](ADInfo ad) { return ask<AdRewardResp>(GetADReward, AdRewardReq{ad, 4}); };
    EXPECT_EQ(watch({}).status, AdRewardStatus::AdvertNeeded);
    EXPECT_EQ(watch(advert).adWatchCount, 1);
    EXPECT_TRUE(refused(GetPointReward, AdCountRewardReq{2}));
    EXPECT_EQ(watch(advert).todayAdCount, 2);
    EXPECT_EQ(watch(advert).status, AdRewardStatus::LimitReached);
    EXPECT_EQ(detail.battleEndReward.doubleRewardWinCount, 2);

    // The count is set by hand because the daily limit would stop real views long before the
    // larger boxes.
    detail.adInfo.todayAdCount = 99;
    for (const AdRewardConfig& box : tables.AdReward) {
        EXPECT_TRUE(
            ask<AdCountRewardResp>(GetPointReward, AdCountRewardReq{box.adCount}).adCountRewardMap[box.adCount]);
        EXPECT_TRUE(refused(GetPointReward, AdCountRewardReq{box.adCount}));
    }
}

// Wheel types run from 1 to 3 in the order of the tickets, and 4 does not exist. The reply gives
// the index of the slot, which must lead back to the item won.
TEST_F(Lobby, EachWheelTakesItsTicketAndGivesTheSlotItStopsAt) {
    int type = 0;
    for (const char* ticket : {"lowlottery", "highlottery", "goldlottery"}) {
        const auto slots = ask<RouletteItemResp>(GetDrawInfo, RouletteItemReq{++type}).itemProConfigs;
        ASSERT_EQ(slots.size(), 12u);
        for (const auto& slot : slots) EXPECT_TRUE(tables.item(slot.rewardItem.itemId)) << slot.rewardItem.itemId;
        const UseRouletteReq draw{slots[0].isLower, slots[0].rouletteId};
        // The bag is replaced with exactly one ticket, so the second draw is refused for want of
        // another.
        detail.packageItemMap = {{ticket, 1}};
        const auto won = ask<UseRouletteResp>(UseDraw, draw);
        EXPECT_EQ(won.displayItems.at(0).beforeItemId, slots.at(won.itemIndex).rewardItem.itemId);
        EXPECT_TRUE(refused(UseDraw, draw));
    }
    EXPECT_TRUE(refused(GetDrawInfo, RouletteItemReq{4}));
}

// Money is one short of the price, so a rename succeeds only while it is free. Rejected names do
// not use up the free one.
TEST_F(Lobby, OnlyTheFirstRenameIsFree) {
    const auto rename = [&](int type, std::string value) {
        return ask<RenameResp>(ReName, RenameReq{type, value}).state;
    };
    detail.money = renamePrice - 1;
    EXPECT_EQ(rename(1, newPlayer(hub).detail.nickName), RenameState::NameTaken);
    EXPECT_EQ(rename(1, "two\nlines"), RenameState::BadName);
    EXPECT_EQ(rename(1, std::string(17, 'x')), RenameState::BadName);
    // The limit is 16 characters, not bytes: these 16 take 48 bytes in UTF-8 and pass, while 17
    // letters are too long.
    EXPECT_EQ(rename(1, "一二三四五六七八九十一二三四五六"), 0);
    EXPECT_EQ(rename(1, "again"), RenameState::NoGold);
    // Type 2 changes the picture instead of the name and works even with less money than a rename
    // costs.
    EXPECT_EQ(rename(2, "card_sun"), RenameState::NoSuchHead);
    EXPECT_EQ(rename(2, "ui_tx_3"), 0);
    EXPECT_EQ(detail.icon, "ui_tx_3");
}

// Failed attempts leave the player unbound, so "mira" still succeeds after two of them. Once
// bound, a second name is refused and logging in by name and password finds the same player.
TEST_F(Lobby, ABoundAccountLogsInToTheSamePlayer) {
    const auto bind = [&](const char* name) {
        return ask<BindUserResp>(BindAccount, BindUserReq{name, "secret"}).isBind;
    };
    newPlayer(hub).account = "taken";
    EXPECT_EQ(bind("taken"), BindStatus::AccountTaken);
    EXPECT_EQ(bind(""), BindStatus::BadAccountOrPassword);
    EXPECT_EQ(bind("mira"), 0);
    EXPECT_EQ(bind("second"), BindStatus::AlreadyBound);
    EXPECT_EQ(logIn(hub, {false, false, "mira", "secret"}, "").playerId, player.id);
}

TEST_F(Lobby, EveryCommandWithoutAReplyEndsInAPushOfTheRecord) {
    using namespace GMUrlConst;
    for (const char* address :
         {AddMoney, AddActiveScore, AddAllCard, AddDoubleTime, AddStarCount, AddCupCount, NoviceGuidance}) {
        // Without clearing, the push of the previous command could pass for this one's.
        pushed.clear();
        hub.request(player, address, "{}");
        EXPECT_EQ(pushed[GetDetailInfo + player.id], writeRecord(detail)) << address;
    }
    EXPECT_TRUE(detail.guidanceCheckpoints);
    EXPECT_EQ(ask<AchievementResp>(GetDetailAchieve, AchievementReq{}).achievementItems.at(5).count, 28);
    // A JSON string stands where the record should be; it must end in a refusal, not an exception.
    EXPECT_TRUE(refused(BuyCard, std::string("not a record")));
}

}  // namespace
}  // namespace orb::dev
