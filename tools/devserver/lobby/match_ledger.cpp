/*
 * Keeps the account of a match: what entering it costs, what perks cost during it, and what its
 * end pays. checkEntry only judges a request and changes nothing, whereas chargeEntry takes the
 * card without refusing, so the check has to come first. settleMatch advances the win streak,
 * which decides on doubling, and then works out gold, cups, stars and activity score from it.
 * Charges and settlement commit the player themselves.
 */
#include "devserver/lobby/match_ledger.hpp"

#include "devserver/lobby/progress.hpp"
#include "online/requests/battle_records.hpp"
#include "online/requests/result_codes.hpp"

namespace orb::dev {
namespace {

constexpr Millis freeCardCoolDown = 5 * 60'000;
constexpr int winsBeforeDouble = 3;
constexpr int goldForWin = 120, goldForLoss = 40, dailyModeBonus = 30;
constexpr int starsForWin = 3, starsForLoss = 1;

bool canPlayCard(const Hub& hub, const Player& player, int id) {
    const CardConfig* card = hub.tables().card(id);
    if (!card || card->quality <= 0) return false;
    const auto coolDown = player.detail.freecardMap.find(id);
    // The client compares whole seconds.
    const bool rested = coolDown == player.detail.freecardMap.end() || coolDown->second / 1000 <= hub.now() / 1000;
    // A card is playable if one is held, or if it is among the free ones and has rested. A rest
    // ending at 90,500 ms is over at 90,100, as both fall in second 90.
    return countOf(player, card->itemId) > 0 || (id <= lastFreeCard && rested);
}

// Counts the match into the streak and says whether its gains are doubled, using up a doubled win if it takes one.
bool advanceStreak(BattleEndReward& streak, bool won, Millis now) {
    // The win is counted before the comparison below, so with winsBeforeDouble at 3 the fourth win
    // in a row is the first that the streak doubles.
    streak.winCount = won ? streak.winCount + 1 : 0;
    if (!won) return false;
    // Running bonus time and a long streak double for free. They are tested first so that a stored
    // doubled win is not used up when it isn't needed.
    if (now < streak.doubleRewardEndTime || streak.winCount > winsBeforeDouble) return true;
    if (streak.doubleRewardWinCount <= 0) return false;
    --streak.doubleRewardWinCount;
    return true;
}

void recordDeeds(const Hub& hub, Player& player, const MatchOutcome& outcome) {
    countDeed(hub, player, Deed::Match);
    // The flag converts to a count of 1 or 0, so a lost match adds no win.
    countDeed(hub, player, Deed::Win, outcome.won);
    countDeed(hub, player, Deed::CardUsed, outcome.cardsUsed);
    countDeed(hub, player, Deed::PerkUsed, outcome.perksUsed);
    countDeed(hub, player, Deed::BallCleared, outcome.ballsCleared);
    countDeed(hub, player, Deed::SpecialMade, outcome.specialsMade);
    countDeed(hub, player, Deed::Score, outcome.score);
    player.detail.winCount += outcome.won;
    Career& career = player.career;
    ++career.matches;
    career.bestScore = std::max(career.bestScore, outcome.score);
    // Reads the streak as advanceStreak left it, so that must have run for this match already.
    career.bestStreak = std::max(career.bestStreak, player.detail.battleEndReward.winCount);
}

}  // namespace

int checkEntry(const Hub& hub, const Player& player, const MatchReq& request) {
    if (request.roomType < BattleType::Normal || request.roomType > BattleType::Tour) return MatchError::NoSuchMode;
    // Goes by the highest cup count, so a mode once unlocked stays open when cups are lost within
    // the season.
    if (request.roomType != BattleType::Normal && player.detail.seasonInfo.maxCupCount < unlockDailyModeCup) {
        return MatchError::ModeLocked;
    }
    const bool equipped = request.fieldCard1 != request.fieldCard2 &&
                          holdsPerk(hub.tables(), player, request.fieldCard1) &&
                          holdsPerk(hub.tables(), player, request.fieldCard2);
    return equipped && canPlayCard(hub, player, request.card) ? 0 : MatchError::CardUnavailable;
}

void chargeEntry(Hub& hub, Player& player, const MatchReq& request) {
    const CardConfig* card = hub.tables().card(request.card);
    // A held card is used up first. The cool-down begins only when none was held and the card is a
    // free one, so playing a card from stock leaves the free use available.
    if (card && !spendItem(player, card->itemId) && card->ID <= lastFreeCard) {
        player.detail.freecardMap[card->ID] = hub.now() + freeCardCoolDown;
    }
    hub.commit(player);
}

void chargePerk(Hub& hub, Player& player, int perkId) {
    const CardConfig* perk = hub.tables().card(perkId);
    // Default perks never run out, so using one costs nothing and needs no commit.
    if (!perk || isDefaultPerk(perkId)) return;
    spendItem(player, perk->itemId);
    if (countOf(player, perk->itemId) == 0) {
        // The last one's slot goes back to a default perk that the other slot does not hold.
        auto& [left, right] = player.detail.propInfo;
        // If the other slot holds 1001, this one gets 1002, and otherwise 1001. The two slots thus
        // stay different, as checkEntry demands.
        if (left == perkId) left = right == defaultPerks[0] ? defaultPerks[1] : defaultPerks[0];
        if (right == perkId) right = left == defaultPerks[1] ? defaultPerks[0] : defaultPerks[1];
    }
    hub.commit(player);
}

BattleEndPlayerInfo settleMatch(Hub& hub, Player& player, const MatchOutcome& outcome) {
    DetailInfo& detail = player.detail;
    BattleEndPlayerInfo end{.playerId = player.id, .isWin = outcome.won, .score = outcome.score};
    end.opponentScore = outcome.opponentScore;
    // Comes before any gain is worked out, as the factor depends on it, and before recordDeeds,
    // which reads the new streak.
    end.isDouble = advanceStreak(detail.battleEndReward, outcome.won, hub.now());
    end.gotStars = outcome.won ? starsForWin : starsForLoss;
    end.gotGold = outcome.won ? goldForWin : goldForLoss;
    if (outcome.roomType == static_cast<int>(BattleType::Daily)) end.gotGold += dailyModeBonus;
    if (const auto* row =
            findRow(hub.tables().ActiveScore, &ActiveScoreConfig::subType, outcome.won ? "win" : "lose")) {
        // The upper bound is raised to minScore if the table has it lower, so the range passed to
        // roll is never upside down.
        end.gotIntegral = hub.roll(row->minScore, std::max(row->minScore, row->maxScore));
    }

    // The end record holds the gains before doubling, and lost cups without their sign.
    const int factor = end.isDouble ? 2 : 1;
    if (const auto* segment = findRow(hub.tables().Segment, &SegmentConfig::segment, detail.seasonInfo.segment)) {
        // Only a win is multiplied, and a lost match has a factor of 1 anyway. If 30 cups double
        // to a change of 60, gotCups is 60 / 2 = 30; a loss of 20 is recorded as 20.
        const int change = addCups(hub, player, outcome.won ? segment->addCupCount * factor : -segment->reduceCupCount);
        end.gotCups = std::abs(change) / factor;
    }
    // Remembers the gold as paid, for doubleMatchGold. A doubled daily win pays (120 + 30) * 2 =
    // 300, and an advert can add 300 more. The next match overwrites an amount left unclaimed.
    player.goldToDouble = end.gotGold * factor;
    detail.money += end.gotGold * factor;
    detail.activityScore.score += end.gotIntegral;
    addStars(hub, player, end.gotStars);
    recordDeeds(hub, player, outcome);
    hub.commit(player);
    return end;
}

}  // namespace orb::dev
