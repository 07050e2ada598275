/*
 * Binds a box of the day's video rewards to its table row and claims it on a tap. Whether it is
 * reached comes from today's video total in the player data; whether it is claimed comes from a
 * map that `BindValue` takes from the player data and `GetCall` from the server's answer. Both
 * pass that map to `RefreshData`, which sets the look.
 */
#include "lobby/ads/ad_box_item.hpp"

#include "framework/look/widgets.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/reward/get_manager.hpp"
#include "framework/views/tips_view.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/requests/addresses.hpp"
#include "online/requests/log_failure.hpp"
#include "online/requests/tcp_manager.hpp"

namespace orb {
namespace {

const AdInfo& adInfo() {
    return playerData().detalInfo.adInfo;
}

}  // namespace

void ADBoxItem::awake() {
    GetBtn->clicked.add(*this, [this] { OnClickGetBtn(); });
}

void ADBoxItem::BindValue(Row<AdRewardConfig> cfg) {
    _cfg = std::move(cfg);
    Icon->sprite = AtlasManager::Instance()->GetSprite(_cfg->icon);
    PointLabel->setNumber(_cfg->adCount);
    nameLabel->setText(_cfg->describe);
    ReachPoint->setActive(isReached());
    RefreshData(adInfo().adCountRewardMap);
}

bool ADBoxItem::isReached() const {
    return adInfo().todayAdCount >= _cfg->adCount;
}

bool ADBoxItem::isClaimedIn(const ClaimedMap& claimed) const {
    // The map is keyed by the box's video count; a missing entry and a stored false both mean
    // unclaimed.
    const auto found = claimed.find(_cfg->adCount);
    return found != claimed.end() && found->second;
}

void ADBoxItem::RefreshData(const ClaimedMap& claimed) {
    const bool taken = isClaimedIn(claimed);
    taken ? AtlasManager::SetImageGray(Icon) : AtlasManager::SetImageNormal(Icon);
    claimedMark_->setActive(taken);
    // For a box at 5 videos: at 4 watched neither look shows, at 5 this one does, and once claimed
    // only the mark does.
    claimableLook_->setActive(isReached() && !taken);
}

void ADBoxItem::OnClickGetBtn() {
    if (!isReached()) return TipsView::Instance()->ShowByKey("adStatue_2");
    if (isClaimedIn(adInfo().adCountRewardMap)) return TipsView::Instance()->ShowByKey("adItem_getted");
    TcpManager::Instance()->Send<AdCountRewardReq, AdCountRewardResp>(
        *this, TcpUrlConst::GetPointReward, {_cfg->adCount}, [this](const AdCountRewardResp& resp) { GetCall(resp); },
        logFailure);
}

void ADBoxItem::GetCall(const AdCountRewardResp& resp) {
    RefreshData(resp.adCountRewardMap);
    GetManager::Instance()->ShowItems(resp.displayItems);
}

}  // namespace orb
