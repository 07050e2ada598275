/*
 * Runs the daily tournaments: lists the offers, seats players in brackets and hands out prizes.
 * Requests arrive through the hub or through the two callbacks set on the match service, and
 * enter, quit and takePrize all search one shared list of brackets. Each poll drops the stale
 * brackets and advances the rest. Offers are rebuilt whenever they are needed, so a player joins
 * by the type number that the list gave the offer.
 */
#include "devserver/tour/tour_service.hpp"

#include "devserver/lobby/inventory.hpp"
#include "devserver/match/battle_rules.hpp"
#include "online/requests/addresses.hpp"
#include "online/requests/result_codes.hpp"

namespace orb::dev {
namespace {

// The same three are offered anew each day.
std::vector<TourItem> offers(const Hub& hub) {
    const auto prize = [&](int gold, const char* itemId) {
        return std::vector{rewardOf(hub.tables(), "gold", gold), rewardOf(hub.tables(), itemId, 1)};
    };
    std::vector<TourItem> items{
        {.playerCount = 4,
         .qualities = {1, 2},
         .rules = {battleRule(RuleID::RBEnegry)},
         .rewardItems = prize(450, "box_2")},
        {.playerCount = 8,
         .rules = {battleRule(RuleID::columnMul), battleRule(RuleID::horizonMul)},
         .rewardItems = prize(1200, "box_4")},
        {.playerCount = 4,
         .qualities = {2, 3, 4, 5},
         .rules = {battleRule(RuleID::highestTurn)},
         .bannedCards = {28},
         .rewardItems = prize(750, "highlottery")},
    };
    int type = 0;
    for (TourItem& item : items) {
        item.tourType = ++type;
        // Integer division finds the current day, and the start of the next one is the end: 2.5
        // days into the count this gives day 3, and exactly at a day's start it still gives the
        // following one.
        item.endTime = (hub.now() / millisPerDay + 1) * millisPerDay;
        item.icon = "tour_" + std::to_string(type);
        item.iconNum = 1;
        for (const int quality : item.qualities) item.qualityIcons.push_back("quality_" + std::to_string(quality));
    }
    return items;
}

}  // namespace

TourService::TourService(Hub& hub, MatchService& matches) : hub_(hub), matches_(matches) {
    // Both callbacks hold this object's address, so it must stay in place for as long as the match
    // service can call them.
    matches.onTourRequest = std::bind_front(&TourService::enter, this);
    matches.onTourQuit = std::bind_front(&TourService::quit, this);
    hub.on<TourReq>(TcpUrlConst::InitTour, [&hub](Player&, const TourReq&) { return TourResp{offers(hub)}; });
    hub.on<TourBattleEndReq>(TcpUrlConst::TourBattleEnd,
                             [this](Player& player, const TourBattleEndReq&) { return takePrize(player); });
    hub.eachPoll([this] {
        tournaments_.remove_if([](const Tournament& tournament) { return tournament.isStale(); });
        for (Tournament& tournament : tournaments_) tournament.poll();
    });
}

int TourService::enter(Player& player, const MatchReq& request) {
    const std::vector<TourItem> items = offers(hub_);
    const TourItem* offer = findRow(items, &TourItem::tourType, request.tourType);
    const CardConfig* card = hub_.tables().card(request.card);
    // Both checks come before any withdrawal, so a refused request leaves the player's present
    // place untouched.
    if (!offer) return MatchError::NoSuchMode;
    if (!card || !allowsCard(*offer, *card)) return MatchError::CardNotAllowed;

    // A client that leaves a started bracket does not say so.
    for (Tournament& tournament : tournaments_) tournament.withdraw(player);
    // Joins the first waiting bracket of this type, or appends a new one. The stale test matters
    // because such a bracket stays in the list until the next poll.
    auto open = std::ranges::find_if(tournaments_, [&](const Tournament& tournament) {
        const TourBattleInfo& state = tournament.state();
        return state.status == TourBattleStatus::Waiting && state.tourType == request.tourType && !tournament.isStale();
    });
    if (open == tournaments_.end()) open = tournaments_.emplace(open, hub_, matches_, *offer);
    open->join(playerSeat(hub_, player, request));
    player.detail.isFirst = false;
    return 0;
}

bool TourService::quit(const Player& player) {
    const auto needsPlayer = [&](const Tournament& tournament) { return tournament.awaitsMatchOf(player); };
    // One bracket that still awaits the player's match refuses the quit before any withdrawal is
    // made.
    if (std::ranges::any_of(tournaments_, needsPlayer)) return false;
    for (Tournament& tournament : tournaments_) tournament.withdraw(player);
    return true;
}

TourBattleEndInfo TourService::takePrize(const Player& player) {
    for (Tournament& tournament : tournaments_) {
        // Stops at the first bracket with a prize, so one request yields one bracket's prize at
        // most.
        if (auto prize = tournament.takePrize(player); !prize.empty()) return {std::move(prize)};
    }
    return {};
}

}  // namespace orb::dev
