/*
 * Shows a gold product and sells it through the SDK's payment. BindValue copies the sale window
 * once, and update compares it with the clock at each tick, so a sale starts or ends on screen
 * without a new binding. A click on the button reads `_cfg`, so a product must be bound by then.
 */
#include "lobby/shop/shop_super_item.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "framework/utils/time_utils.hpp"
#include "lobby/purchase_hold.hpp"
#include "lobby/shop/shop_row.hpp"
#include "online/sdk/sdk_manager.hpp"

namespace orb {

SaleWindow SaleWindow::ofProducts() {
    const auto products = TableManager::GetTable<ProductTbl>();
    return {products->GetSellStartTime(), products->GetSellEndTime()};
}

bool SaleWindow::isOpen() const {
    const auto now = TimeUtils::GetNowTimeStamp();
    // A window left at its defaults, 0 to 0, is never open.
    return _startTime < now && now < _endTime;
}

void ShopSuperItem::awake() {
    BuyBtn->clicked.add(*this, [this] { OnClickBuyBtn(); });
}

void ShopSuperItem::BindValue(int id) {
    _cfg = TableManager::GetTable<ProductTbl>()->GetCfgByID(id);
    // An unknown id hides the row before any field of `_cfg` is read.
    if (!_cfg) return setActive(false);
    sale_ = SaleWindow::ofProducts();
    _checkTime.restart();
    name_->setText(_cfg->productName);
    txtOrgin->setNumber(_cfg->count);
    txtReal->setNumber(_cfg->extraCount);
    txtPrice->setText(moneyText(_cfg->productPrice));
    showSale(sale_.isOpen());
}

void ShopSuperItem::update() {
    if (_checkTime.tick()) showSale(sale_.isOpen());
}

void ShopSuperItem::OnClickBuyBtn() {
    SDKManager::Instance()->Pay(_cfg->productId, _cfg->productName, _cfg->productName, _cfg->productPrice,
                                PurchaseHold(*BuyBtn));
}

}  // namespace orb
