// Buying cards and perk gifts, equipping perks, and taking or re-rolling a pick.
#include "devserver/lobby/progress.hpp"
#include "devserver/lobby/services.hpp"
#include "online/requests/addresses.hpp"
#include "online/requests/lobby_records.hpp"
#include "online/requests/result_codes.hpp"

namespace orb::dev {
namespace {

BuyCardResp buyCard(Hub& hub, Player& player, const BuyCardReq& request) {
    constexpr int bundleSize = 5;
    const CardConfig* card = hub.tables().card(request.cardId);
    const auto* row = findRow(hub.tables().CardPrice, &CardPriceConfig::cardId, request.cardId);
    // The cards up to lastFreeCard are sold only as a bundle; asking for a single one ends in
    // NotForSale.
    const bool single = request.buyCardType == 1 && request.cardId > lastFreeCard;
    if (!card || !row || (!single && request.buyCardType != 2)) return {BuyCardState::NotForSale};
    if (!contains(player.detail.cardIdList, card->ID)) return {BuyCardState::Locked};
    // disCount is in tenths and applies to bundles only. A cardPrice of 100 with a disCount of 8
    // makes 100 * 8 * 5 / 10 = 400 for five cards. Dividing last keeps the rounding loss below one
    // gold.
    const int price = single ? row->cardPrice : row->cardPrice * row->disCount * bundleSize / 10;
    // Comes after every other check, because spendGold takes the money at once and nothing below
    // gives it back.
    if (!spendGold(player, price)) return {BuyCardState::NoGold};
    grant(hub, player, {rewardOf(hub.tables(), card->itemId, single ? 1 : bundleSize)});
    return {};
}

BuyPropResp buyPerkGift(Hub& hub, Player& player, const BuyPropReq& request) {
    const auto* row = findRow(hub.tables().PerkPrice, &PerkPriceConfig::propId, request.propId);
    if (!row) return {BuyPerkState::NotForSale};
    if (!spendGold(player, row->propPrice)) return {BuyPerkState::NoGold};
    return {0, grant(hub, player, {rewardOf(hub.tables(), row->propId, 1)})};
}

ChangePropResp changePerk(Hub& hub, Player& player, const ChangePropReq& request) {
    const CardConfig* perk = hub.tables().card(request.propId);
    const bool isLeft = request.propPosition == 1;
    // These are references into the record, so the assignment at the end changes the player's own
    // slots.
    auto& [left, right] = player.detail.propInfo;
    // The Card table holds perks as well as cards; a quality above 0 marks a card, which cannot go
    // into a perk slot.
    if (!perk || perk->quality > 0 || (!isLeft && request.propPosition != 2)) return {ChangePerkState::NoSuchPerk};
    if (!holdsPerk(hub.tables(), player, perk->ID)) return {ChangePerkState::NoneHeld};
    // The two slots must differ, as checkEntry refuses a match with the same perk twice. Choosing
    // the perk that this slot already holds is allowed.
    if ((isLeft ? right : left) == perk->ID) return {ChangePerkState::InOtherSlot};
    (isLeft ? left : right) = perk->ID;
    return {};
}

RandomItemResp decidePick(Hub& hub, Player& player, const RandomItemReq& request) {
    const auto found = player.picks.find(request.uuid);
    if (found == player.picks.end()) {
        // A take whose reply was lost is sent again, and only a granted one lets the player close the pop-up.
        if (request.isReceive) return {};
        throw Refusal{404, "no such pick"};
    }
    Pick& pick = found->second;
    if (request.isReceive) {
        // The pick leaves the map before its content is granted, so a repeated take finds nothing
        // and cannot pay twice. `pick` refers to the erased entry from then on and must not be
        // used.
        const Pick taken = std::move(pick);
        player.picks.erase(found);
        takePick(hub, player, taken);
        return {taken.itemIds};
    }
    // Only a re-roll needs an advert; taking the pick does not. A pick starts with rerollsPerPick
    // of them.
    if (pick.rerollsLeft <= 0 || !followsAdvert(request)) throw Refusal{403, "no re-roll"};
    --pick.rerollsLeft;
    // Draws the whole content anew from the same box. The old items were never granted, so there
    // is nothing to take back.
    pick.itemIds = drawContent(hub, pick.boxId);
    countDeed(hub, player, Deed::Advert);
    return {pick.itemIds};
}

}  // namespace

void serveCards(Hub& hub) {
    hub.on(TcpUrlConst::BuyCard, buyCard);
    hub.on(TcpUrlConst::BuyProp, buyPerkGift);
    hub.on(TcpUrlConst::ChangeProp, changePerk);
    hub.on(TcpUrlConst::RandomCard, decidePick);
}

}  // namespace orb::dev
