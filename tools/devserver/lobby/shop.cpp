// The shop's rows, and orders from the pre-order to the push that ends them.
#include "devserver/lobby/progress.hpp"
#include "devserver/lobby/services.hpp"
#include "online/requests/addresses.hpp"
#include "online/requests/lobby_records.hpp"
#include "online/requests/result_codes.hpp"

namespace orb::dev {
namespace {

// Type 1 is paid in gold at the price as it stands. Values outside 1 to 3 mean real money, as
// costsMoney has it.
constexpr int paidInTens = 2, freeOrAdvert = 3;  // values of cnType
constexpr int firstPurchaseId = 1, monthCardId = 2;
constexpr int monthCardDays = 30;

// A row that was never bought has no entry and counts as 0. turnDay clears the map, so the limits
// built on this count hold for one day.
int timesBought(const Player& player, const ShopItemConfig& row) {
    const auto found = player.detail.shopItemMap.find(row.shopId);
    return found == player.detail.shopItemMap.end() ? 0 : found->second;
}

bool costsMoney(const ShopItemConfig& row) {
    return row.cnType < 1 || row.cnType > freeOrAdvert;
}

// Free takes come on top of buyCount: a row with freeCount 1 and buyCount 3 can be taken 4 times,
// the first of them without an advert.
bool soldOut(const Player& player, const ShopItemConfig& row) {
    return timesBought(player, row) >= row.buyCount + (row.cnType == freeOrAdvert ? row.freeCount : 0);
}

// Purchases with gold, free takes and paid orders of a shop row all pass through here, so they
// share one count.
Shown deliverRow(Hub& hub, Player& player, const ShopItemConfig& row) {
    ++player.detail.shopItemMap[row.shopId];
    return grantTexts(hub, player, {row.reward1, row.reward2, row.reward3});
}

// Rows sold for money are refused here and have to go through preOrder. The gold is spent after
// the limit is checked, so a sold-out row costs nothing.
BuyStoreItemResp buyRow(Hub& hub, Player& player, const BuyStoreItemReq& request) {
    const auto* row = findRow(hub.tables().ShopItem, &ShopItemConfig::shopId, request.shopId);
    if (!row || costsMoney(*row)) return {ShopState::NotForSale};
    if (soldOut(player, *row)) return {ShopState::LimitReached};
    if (row->cnType != freeOrAdvert) {
        // Type 2 states its price in tens: a price of 25 takes 250 gold.
        if (!spendGold(player, row->price * (row->cnType == paidInTens ? 10 : 1))) return {ShopState::NoGold};
        countDeed(hub, player, Deed::Purchase);
    } else if (timesBought(player, *row) >= row->freeCount) {
        // Reached once the free takes are used up; from then on each take needs an advert and
        // counts as one for the tasks. Free takes count as neither advert nor purchase.
        if (!followsAdvert(request)) return {ShopState::AdvertNeeded};
        countDeed(hub, player, Deed::Advert);
    }
    return {0, deliverRow(hub, player, *row)};
}

// The first table that knows the id decides, even if its answer is no. deliverProduct searches the
// tables in the same order, which must stay so, or an order could be checked against one row and
// delivered from another.
bool isForSale(const Tables& tables, const Player& player, const std::string& productId) {
    if (const auto* row = findRow(tables.ShopItem, &ShopItemConfig::shopId, productId)) {
        return costsMoney(*row) && !soldOut(player, *row);
    }
    if (const auto* offer = findRow(tables.Activity, &ActivityConfig::productId, productId)) {
        // completeOrder writes orderInfoMap, so this offer closes when an order for it has been
        // completed, not when one is opened.
        return offer->id != firstPurchaseId || !player.detail.orderInfoMap.contains(productId);
    }
    return findRow(tables.Product, &ProductConfig::productId, productId);
}

// Only notes the order with the player. Nothing is granted or counted until completeOrder is
// called with its id.
PreOrderResp preOrder(Hub& hub, Player& player, const PreOrderReq& request) {
    if (!isForSale(hub.tables(), player, request.productId)) throw Refusal{403, "not for sale"};
    const std::string orderId = hub.newId();
    player.orders[orderId] = request.productId;
    return {orderId};
}

Shown deliverProduct(Hub& hub, Player& player, const std::string& productId) {
    const Tables& tables = hub.tables();
    if (const auto* row = findRow(tables.ShopItem, &ShopItemConfig::shopId, productId))
        return deliverRow(hub, player, *row);
    if (const auto* offer = findRow(tables.Activity, &ActivityConfig::productId, productId)) {
        auto& end = player.detail.monthCardEndTime;
        // A card still running is extended from its end, an expired one from now: with 10 days
        // left the new end is 40 days away.
        if (offer->id == monthCardId) end = std::max(end, hub.now()) + monthCardDays * millisPerDay;
        return grant(hub, player, offer->rewards);
    }
    const auto* product = findRow(tables.Product, &ProductConfig::productId, productId);
    if (!product) return {};
    // Both bounds are exclusive. Outside the sale the ordinary count is granted in place of
    // extraCount, not added to it.
    const bool onSale = product->startTimeStamp < hub.now() && hub.now() < product->endTimeStamp;
    return grant(hub, player, {rewardOf(tables, "gold", onSale ? product->extraCount : product->count)});
}

}  // namespace

void serveShop(Hub& hub) {
    hub.on(TcpUrlConst::BuyShopItem, buyRow);
    hub.on(TcpUrlConst::PayShopItem, preOrder);
}

// The host gives only the order's id, so the player is found by searching for whoever holds it.
bool completeOrder(Hub& hub, const std::string& orderId) {
    Player* player = hub.findPlayerIf([&](const Player& other) { return other.orders.contains(orderId); });
    if (!player) return false;
    // Taking the order out before delivery makes it count once: a second report of the same id
    // finds no player and returns false.
    const std::string productId = player->orders.extract(orderId).mapped();
    const Shown shown = deliverProduct(hub, *player, productId);
    player->detail.orderInfoMap[productId] = {productId, true};
    countDeed(hub, *player, Deed::Purchase);
    hub.commit(*player);
    // The client shows whatever comes on either channel, so an order goes out on one only.
    if (findRow(hub.tables().Activity, &ActivityConfig::productId, productId)) {
        hub.push(TcpUrlConst::NotifySuccess + player->id, CheckOrderResp{shown});
    } else {
        hub.push(TcpUrlConst::PaySuccess + player->id, PublishClientPayInfo{shown});
    }
    return true;
}

}  // namespace orb::dev
