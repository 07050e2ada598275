// What rewarded adverts earn: the advert view's offers and boxes, and a match's gold a second time.
#include "devserver/lobby/progress.hpp"
#include "devserver/lobby/services.hpp"
#include "online/requests/addresses.hpp"
#include "online/requests/battle_records.hpp"
#include "online/requests/lobby_records.hpp"
#include "online/requests/result_codes.hpp"

namespace orb::dev {
namespace {

AdRewardResp rewardAdvert(Hub& hub, Player& player, const AdRewardReq& request) {
    const auto* offer = findRow(hub.tables().Ad, &AdConfig::fixedAdId, request.fixedAdId);
    if (!offer) return {AdRewardStatus::NoSuchReward};
    if (!followsAdvert(request)) return {AdRewardStatus::AdvertNeeded};
    AdInfo& info = player.detail.adInfo;
    // The first advert for an offer creates its entry here, with a count of zero.
    int& watched = info.adInfoMap[offer->fixedAdId].adCount;
    if (watched >= offer->adCount) return {AdRewardStatus::LimitReached};
    ++info.totalAdCount;
    countDeed(hub, player, Deed::Advert);
    // A braced list is evaluated from left to right, so both counters go up as the reply is built
    // and it carries the new values. With an adCount of 3 and 2 already watched, the reply says 3
    // and the next request meets LimitReached.
    return {0, offer->fixedAdId, ++watched, grant(hub, player, {offer->rewardItem}), ++info.todayAdCount};
}

AdCountRewardResp claimBox(Hub& hub, Player& player, const AdCountRewardReq& request) {
    AdInfo& info = player.detail.adInfo;
    const auto* box = findRow(hub.tables().AdReward, &AdRewardConfig::adCount, request.adCount);
    // The row names no reward: the box holds the item whose icon it shows.
    const auto* item = box ? findRow(hub.tables().Item, &ItemConfig::iconName, box->icon) : nullptr;
    // The exchange comes last, so the box is marked as claimed only once the other conditions
    // hold. A second claim finds the mark already true and is refused.
    if (!item || info.todayAdCount < box->adCount || std::exchange(info.adCountRewardMap[box->adCount], true)) {
        throw Refusal{403, "not claimable"};
    }
    return {info.adCountRewardMap, grant(hub, player, {{item->itemType, item->itemId, 1}})};
}

BattleEndAdResp doubleMatchGold(Hub& hub, Player& player, const BattleEndAdReq& request) {
    if (request.adId.empty()) return {AdRewardStatus::AdvertNeeded};
    if (player.goldToDouble == 0) return {AdRewardStatus::NoSuchReward};
    // settleMatch leaves here the gold it paid, doubling included, and taking it out with the
    // exchange allows one claim per match. A doubled win that paid 240 pays another 240, and a
    // repeat then gets NoSuchReward.
    player.detail.money += std::exchange(player.goldToDouble, 0);
    countDeed(hub, player, Deed::Advert);
    return {};
}

}  // namespace

void serveAdverts(Hub& hub) {
    hub.on(TcpUrlConst::GetADReward, rewardAdvert);
    hub.on(TcpUrlConst::GetPointReward, claimBox);
    hub.on(TcpUrlConst::BattleEndAd, doubleMatchGold);
}

}  // namespace orb::dev
