/*
 * Carries a limited shop row from its table entry to a purchase. lookUp must succeed first, since
 * the other methods read `_cfg` unchecked. buyWithGold tests the limit, then the gold, and hands
 * over to send; whichever answer comes, the hold is called before anything else happens. BuyCall
 * then turns a good answer into refresh events and a display of the items.
 */
#include "lobby/shop/shop_row.hpp"

#include "engine/log.hpp"
#include "framework/events/event_dispatcher.hpp"
#include "framework/reward/get_manager.hpp"
#include "framework/text/localization_manager.hpp"
#include "framework/views/tips_view.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/requests/addresses.hpp"
#include "online/requests/tcp_manager.hpp"
#include "online/sdk/watched_advert.hpp"

namespace orb {

std::string moneyText(int hundredths) {
    // Dividing by 100.0 keeps the fraction: 499 becomes 4.99, where an integer division would give
    // 4.
    return localized("shop_moneyType", {formatNumber(hundredths / 100.0, "0.00")});
}

bool ShopRow::lookUp(const std::string& id) {
    _cfg = TableManager::GetTable<ShopItemTbl>()->GetCfgByID(id);
    setActive(_cfg != nullptr);
    return _cfg != nullptr;
}

int ShopRow::bought() const {
    return playerData().GetShopItemBuyCount(_cfg->shopId);
}

std::string ShopRow::countText(std::int64_t limit) const {
    if (_cfg->buyCount == 1) return "";
    // More purchases than the limit show as none left: a limit of 5 with 7 bought gives 0, not -2.
    return localized("shop_buyCount", {std::max<std::int64_t>(0, limit - bought()), limit});
}

bool ShopRow::refusedAtLimit(std::int64_t limit) const {
    if (bought() < limit) return false;
    TipsView::Instance()->ShowByKey("shop_maxBuy");
    return true;
}

void ShopRow::buyWithGold(Button& button) {
    if (refusedAtLimit(_cfg->buyCount)) return;
    if (playerData().detalInfo.money < _cfg->price) return TipsView::Instance()->ShowByKey("shop_noGold");
    send({{}, _cfg->shopId}, PurchaseHold(button));
}

void ShopRow::send(const BuyStoreItemReq& req, PurchaseHold hold) {
    TcpManager::Instance()->Send<BuyStoreItemReq, BuyStoreItemResp>(
        *this, TcpUrlConst::BuyShopItem, req,
        [hold](const BuyStoreItemResp& resp) {
            hold();
            BuyCall(resp);
        },
        [this, hold, watched = req.adId.has_value()](const std::string& error) {
            hold();
            Log::info("err=={}", error);
            // An advert was watched for this request, so the player is told that its reward did
            // not come.
            if (watched) tellRewardUnclaimed();
            onFailure();
        });
}

void ShopRow::BuyCall(const BuyStoreItemResp& resp) {
    // Any state but 0 is a refusal, with its own text: state 2 looks up "shop_state_2".
    if (resp.state != 0) return TipsView::Instance()->ShowByKey("shop_state_" + std::to_string(resp.state));
    EventDispatcher::instance().DispatchEvent(EventDef::Event_MainTopRefresh);
    EventDispatcher::instance().DispatchEvent(EventDef::Event_RefreshShop);
    GetManager::Instance()->ShowItems(resp.displayItems);
}

}  // namespace orb
