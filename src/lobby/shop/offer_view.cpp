/*
 * Fills an offer's dialog from its activity row, leaves the goods to the derived view, and starts
 * the payment on a tap.
 */
#include "lobby/shop/offer_view.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "framework/text/localization_manager.hpp"
#include "framework/views/ui_manager.hpp"
#include "lobby/purchase_hold.hpp"
#include "lobby/shop/shop_row.hpp"
#include "online/sdk/sdk_manager.hpp"

namespace orb {

void OfferView::awake() {
    UIBase::awake();
    BuyBtn->clicked.add(*this, [this] { OnClickBuy(); });
    CloseBtn->clicked.add(*this, Close);
}

void OfferView::OnEnter(const Args&) {
    // A row that was found is kept for later entries; a missing one is looked up again.
    if (!_cfg) _cfg = TableManager::GetTable<ActivityTbl>()->GetCfgByID(offerId_);
    // Without a row, an offer holding just the notice lets the lines below run unchanged. Hiding
    // the buy button then keeps OnClickBuy from reading a null _cfg.
    const ActivityConfig offer = _cfg ? *_cfg : ActivityConfig{.activityDesc = localized("shop_offer_gone")};
    TopDes->setText(offer.activityDesc);
    BottomDes->setText(offer.rewardDesc);
    BuyLabel->setText(moneyText(offer.price));
    BuyBtn->setActive(_cfg != nullptr);
    showRewards(offer.rewards);
}

void OfferView::OnClickBuy() {
    SDKManager::Instance()->Pay(_cfg->productId, _cfg->rewardDesc, _cfg->rewardDesc, _cfg->price,
                                PurchaseHold(*BuyBtn));
}

void OfferView::Close() {
    UIManager::Instance()->CloseUI();
}

}  // namespace orb
