/*
 * Shows one offer and starts the kind of purchase that its row asks for. Binding looks up the row,
 * picks the face for one reward or for three, and then shows one of three buttons by cnType. Gold
 * goes through the base row's purchase, money through the SDK, and the third button claims
 * outright at first and later after a video. All of this reads _cfg, so nothing is bound when
 * lookUp fails.
 */
#include "lobby/shop/shop_daily_random_item.hpp"

#include "framework/look/widgets.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/reward/show_item.hpp"
#include "online/sdk/watched_advert.hpp"

namespace orb {
namespace {

constexpr int threeRewards = 3;                                 // a value of shopType
constexpr int forGold = 1, forGoldInTens = 2, freeOrVideo = 3;  // of cnType; any other is paid with money

}  // namespace

void ShopDailyRandomItem::awake() {
    GoldBtn->clicked.add(*this, [this] { OnClickGold(); });
    PayBtn->clicked.add(*this, [this] { OnClickPay(); });
    ADBtn->clicked.add(*this, [this] { OnClickADPay(); });
}

void ShopDailyRandomItem::BindValue(const std::string& id) {
    if (!lookUp(id)) return;
    bindRewards();
    Times->setText(countText(claimsAllowed()));
    bindButtons();
}

void ShopDailyRandomItem::bindRewards() {
    const bool isPack = _cfg->shopType == threeRewards;
    TypeObj1->setActive(!isPack);
    TypeObj2->setActive(isPack);
    (isPack ? packName_ : T1Des)->setText(_cfg->itemDesc);
    if (!isPack) {
        Item1->bindRewardText(_cfg->reward1, true);
        return;
    }
    const std::array<std::string_view, 3> rewards{_cfg->reward1, _cfg->reward2, _cfg->reward3};
    // The result of bindRewardText decides whether the slot is seen, so a pack can show fewer than
    // three items.
    for (std::size_t i = 0; i < rewards.size(); ++i)
        T2Items[i]->setActive(T2Items[i]->bindRewardText(rewards[i], true));
}

void ShopDailyRandomItem::bindButtons() {
    const int payment = _cfg->cnType;
    const bool takesGold = payment == forGold || payment == forGoldInTens;
    GoldBtn->setActive(takesGold);
    // In tens, a price of 5 reads 50. The long long factor makes the product 64 bits wide.
    GoldLabel->setNumber(_cfg->price * (payment == forGoldInTens ? 10LL : 1LL));
    ADBtn->setActive(payment == freeOrVideo);
    // The video icon appears when the free claims are used up: with a freeCount of 1, it is hidden
    // at 0 claims and shown from 1.
    ADObj->setActive(bought() >= _cfg->freeCount);
    PayBtn->setActive(!takesGold && payment != freeOrVideo);
    look::labelOf(*PayBtn).setText(moneyText(_cfg->price));
    for (Button* button : {GoldBtn, PayBtn, ADBtn}) {
        AtlasManager::SetChildrenGray(button->node(), bought() >= claimsAllowed());
    }
}

void ShopDailyRandomItem::OnClickPay() {
    if (refusedAtLimit(_cfg->buyCount)) return;
    SDKManager::Instance()->Pay(_cfg->shopId, _cfg->itemDesc, _cfg->itemDesc, _cfg->price, PurchaseHold(*PayBtn));
}

// While the video plays, the input blocker takes the taps.
void ShopDailyRandomItem::OnClickADPay() {
    if (refusedAtLimit(claimsAllowed())) return;
    // With a freeCount of 1 and a buyCount of 2, the first tap claims at once and the next two
    // each need a video.
    if (bought() < _cfg->freeCount) return send({{}, _cfg->shopId}, PurchaseHold(*ADBtn));
    // shopId is copied, so the claim names the offer whose video was started even if the tile is
    // bound to another row meanwhile. The button is held only from the moment the claim is sent.
    SDKManager::Instance()->PlayVideoAd(AdType::FreeItem, *this, [this, shopId = _cfg->shopId] {
        send({watchedAdvert(AdType::FreeItem), shopId}, PurchaseHold(*ADBtn));
    });
}

}  // namespace orb
