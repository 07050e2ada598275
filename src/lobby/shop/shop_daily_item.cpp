/*
 * Shows one of the goods sold for gold, leaves the purchase to the base row, and reports a failure
 * as a tip.
 */
#include "lobby/shop/shop_daily_item.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/reward/show_item.hpp"
#include "framework/views/tips_view.hpp"

namespace orb {

void ShopDailyItem::awake() {
    BuyBtn->clicked.add(*this, [this] { OnClickBuy(); });
}

void ShopDailyItem::BindValue(const std::string& id) {
    constexpr int oneRewardForGold = 1;
    // lookUp has to come first, because the second test reads _cfg.
    if (!lookUp(id) || _cfg->shopType != oneRewardForGold) return setActive(false);
    ShowItem->bindRewardText(_cfg->reward1, false);
    name_->setText(_cfg->itemDesc);
    txtPrice->setNumber(_cfg->price);
    txtNum->setText(countText(_cfg->buyCount));
    // Turns grey when the limit is reached: with a buyCount of 3, after the third purchase.
    AtlasManager::SetChildrenGray(BuyBtn->node(), bought() >= _cfg->buyCount);
}

void ShopDailyItem::onFailure() {
    TipsView::Instance()->ShowByKey("unknown_error");
}

}  // namespace orb
