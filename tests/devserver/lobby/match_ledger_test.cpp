/*
 * Checks the bookkeeping around a match: whether a player may enter, what entering costs, and what
 * a result pays. The functions are called directly with the hub and the player, so no match is
 * played. Each test sets up stock, slots or streak in `detail` and reads the outcome there.
 */
#include "devserver/lobby/match_ledger.hpp"

#include "devserver/lobby/lobby_fixture.hpp"

namespace orb::dev {
namespace {

using MatchLedger = LobbyFixture;

// Cards 1 and 4 can be played without a copy, 5 cannot, and 1003 is a perk, not a card. A perk
// that is not held, or the same perk in both slots, gives the same error as an unavailable card.
TEST_F(MatchLedger, EntryNeedsAnOpenModeAndWhatThePlayerHolds) {
    using enum BattleType;
    const std::pair<MatchReq, int> cases[] = {
        {{Normal, 1, 1001, 1002}, 0},
        {{Normal, 4, 1003, 1002}, 0},
        {{Normal, 5, 1001, 1002}, MatchError::CardUnavailable},
        {{Normal, 1003, 1001, 1002}, MatchError::CardUnavailable},
        {{Normal, 1, 1010, 1002}, MatchError::CardUnavailable},
        {{Normal, 1, 1003, 1003}, MatchError::CardUnavailable},
        {{Daily, 1, 1001, 1002}, MatchError::ModeLocked},
        {{BattleType{9}, 1, 1001, 1002}, MatchError::NoSuchMode},
    };
    for (const auto& [request, code] : cases) EXPECT_EQ(checkEntry(hub, player, request), code) << writeRecord(request);
}

// The first charge spends the copy and leaves the card playable. The second finds no copy and
// starts the wait, which ends at the very time stored in the map.
TEST_F(MatchLedger, AFreeCardCoolsDownOnlyWhenNoCopyPaysForIt) {
    const MatchReq request{BattleType::Normal, 1, 1001, 1002};
    detail.packageItemMap["card_star"] = 1;
    chargeEntry(hub, player, request);
    EXPECT_EQ(checkEntry(hub, player, request), 0);
    chargeEntry(hub, player, request);
    EXPECT_EQ(checkEntry(hub, player, request), MatchError::CardUnavailable);
    hub.poll(detail.freecardMap.at(1));
    EXPECT_EQ(checkEntry(hub, player, request), 0);
}

// The first charge leaves one copy and the slot unchanged. The second takes the last; 1001 already
// sits on the right, so the left slot falls back to 1002.
TEST_F(MatchLedger, TheLastPerkLeavesItsSlotToTheOtherDefault) {
    detail.packageItemMap["perk_bomb"] = 2;
    detail.propInfo = {1003, 1001};
    chargePerk(hub, player, 1003);
    EXPECT_EQ(detail.propInfo.propLeft, 1003);
    chargePerk(hub, player, 1003);
    EXPECT_EQ(detail.propInfo.propLeft, 1002);
}

TEST_F(MatchLedger, TheFourthWinInARowIsDoubledAndReportedUndoubled) {
    // One stored doubling covers the first win, the next two pay singly, and the fourth is doubled
    // by the streak.
    detail.battleEndReward.doubleRewardWinCount = 1;
    for (const bool doubled : {true, false, false, true}) {
        // A copy, because `detail` refers to the record that the settlement changes.
        const DetailInfo before = detail;
        const BattleEndPlayerInfo end = settleMatch(hub, player, {.won = true, .score = 40, .ballsCleared = 30});
        EXPECT_EQ(end.isDouble, doubled);
        EXPECT_EQ(end.gotCups, 30);
        EXPECT_EQ(detail.money - before.money, end.gotGold * (doubled ? 2 : 1));
        EXPECT_EQ(detail.seasonCupCount - before.seasonCupCount, doubled ? 60 : 30);
    }
    EXPECT_EQ(pushed[TcpUrlConst::GetDetailInfo + player.id], writeRecord(detail));
    // Balls are never doubled: four wins of 30 make 120.
    EXPECT_EQ(detail.taskInfoMap[401].curCount, 120);
    EXPECT_TRUE(contains(detail.cardIdList, 13));
    EXPECT_FALSE(contains(detail.cardIdList, 19));
}

// The loss reports 5 cups as a positive number but takes them away: 202 becomes 197.
TEST_F(MatchLedger, ALossEndsTheStreakAndAnAdvertPaysItsGoldOnceMore) {
    addCups(hub, player, 202);
    detail.money = 0;
    detail.battleEndReward.winCount = 5;
    const BattleEndPlayerInfo end = settleMatch(hub, player, {});
    EXPECT_EQ(end.gotCups, 5);
    EXPECT_EQ(detail.seasonInfo.currentCupCount, 197);
    EXPECT_EQ(detail.seasonInfo.segment, 1);
    EXPECT_EQ(detail.battleEndReward.winCount, 0);
    // The settlement pays the gold once and the first advert once more; the second request
    // succeeds but adds nothing, hence twice the gold.
    for (int i = 0; i < 2; ++i) ask<BattleEndAdResp>(TcpUrlConst::BattleEndAd, BattleEndAdReq{"0123", 3});
    EXPECT_EQ(detail.money, 2 * end.gotGold);
}

}  // namespace
}  // namespace orb::dev
