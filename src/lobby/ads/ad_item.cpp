/*
 * Offers a reward for a video and shows how often it was used today. A tap passes from the limit
 * check to the video, then to the reward request, and `GetCall` takes the answer: it shows the
 * items, updates the counts and runs the callback.
 */
#include "lobby/ads/ad_item.hpp"

#include "framework/look/widgets.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/reward/get_manager.hpp"
#include "framework/text/localization_manager.hpp"
#include "framework/views/tips_view.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/requests/addresses.hpp"
#include "online/requests/log_failure.hpp"
#include "online/requests/tcp_manager.hpp"
#include "online/sdk/watched_advert.hpp"

namespace orb {

void ADItem::awake() {
    GetBtn->clicked.add(*this, [this] { OnClickGetBtn(); });
}

void ADItem::BindValue(Row<AdConfig> cfg) {
    _cfg = std::move(cfg);
    Icon->sprite = AtlasManager::Instance()->GetSprite(_cfg->icon);
    ItemCountLabel->setNumber(_cfg->rewardItem.count);
    DesLabel->setText(_cfg->dec);
    RefreshValue(watchedToday());
}

int ADItem::watchedToday() const {
    const auto& offers = playerData().detalInfo.adInfo.adInfoMap;
    const auto found = offers.find(_cfg->fixedAdId);
    // An offer with no entry yet counts as 0 watched.
    return found == offers.end() ? 0 : found->second.adCount;
}

void ADItem::RefreshValue(int currCount) {
    AdCountLabel->setText(localized("adItem_count", {currCount, _cfg->adCount}));
    GettedBtn->setActive(currCount >= _cfg->adCount);
}

void ADItem::OnClickGetBtn() {
    if (watchedToday() >= _cfg->adCount) return TipsView::Instance()->ShowByKey("adItem_max");
    // The offer's id is copied now, so the request still names the offer that was tapped if the
    // tile is bound anew during the video.
    SDKManager::Instance()->PlayVideoAd(AdType::AdInterface, *this, [this, offer = _cfg->fixedAdId] {
        TcpManager::Instance()->Send<AdRewardReq, AdRewardResp>(
            *this, TcpUrlConst::GetADReward, {watchedAdvert(AdType::AdInterface), offer},
            [this](const AdRewardResp& resp) { GetCall(resp); },
            [](const std::string& error) {
                logFailure(error);
                tellRewardUnclaimed();
            });
    });
}

void ADItem::GetCall(const AdRewardResp& resp) {
    // On a nonzero status no items are shown, the counts stay as they were and the callback does
    // not run.
    if (resp.status != 0) return SDKManager::Instance()->ShowCoolDown();
    GetManager::Instance()->ShowItems(resp.displayItems);
    RefreshValue(resp.adWatchCount);
    // Stored before `_call`, because the view's refresh reads this total to redraw the boxes and
    // the bar.
    playerData().detalInfo.adInfo.todayAdCount = resp.todayAdCount;
    _call();
}

}  // namespace orb
