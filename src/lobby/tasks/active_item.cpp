/*
 * Binds one rung of the activity ladder to its table row and claims its reward. The page calls
 * BindValue for each row it fills; a click sends the claim, and the answer goes through GetCall,
 * which shows the items and has the page enter again, so that the ladder is bound afresh.
 */
#include "lobby/tasks/active_item.hpp"

#include <algorithm>

#include "framework/look/widgets.hpp"
#include "framework/reward/get_manager.hpp"
#include "framework/reward/show_item.hpp"
#include "framework/text/localization_manager.hpp"
#include "lobby/tasks/main_page_view_active.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/requests/addresses.hpp"
#include "online/requests/log_failure.hpp"
#include "online/requests/tcp_manager.hpp"

namespace orb {

void ActiveItem::awake() {
    GetBtn->clicked.add(*this, [this] { OnClickGetBtn(); });
}

void ActiveItem::BindValue(int index, MainPageViewActive& activeView) {
    // The index is a place in the table's list, not an id. `_cfg` has to be set before count() is
    // called below.
    _cfg = TableManager::GetTable<ActiveRewardTbl>()->list.at(static_cast<std::size_t>(index));
    _actvieView = &activeView;
    PointLabel->setNumber(count());
    needed_->setText(localized("active_needed", {count()}));
    ShowItem->bindRewardText(_cfg->reward, true);
    const auto reward = parseReward(_cfg->reward);
    // A reward that can't be parsed, or an item that isn't found, leaves the name empty.
    const auto item = reward ? findItem(reward->itemId) : nullptr;
    name_->setText(item ? item->itemName : "");
    isClaimed() ? SetGeted() : SetNotGet();
}

bool ActiveItem::isClaimed() const {
    // The list holds the scores of the milestones already claimed, so it is searched by score and
    // not by index.
    return std::ranges::count(playerData().detalInfo.activeRewardList, count()) > 0;
}

bool ActiveItem::isClaimable() const {
    return waits(playerData().detalInfo.activityScore.score);
}

void ActiveItem::showGrey(bool grey) {
    PointSp->gray = grey;
}

void ActiveItem::OnClickGetBtn() {
    if (!isClaimable()) return;
    TcpManager::Instance()->Send<ActiveRewardReq, ActiveRewardResp>(
        *this, TcpUrlConst::GetActiveAward, {count()}, [this](const ActiveRewardResp& resp) { GetCall(resp); },
        noteFailure);
}

void ActiveItem::GetCall(const ActiveRewardResp& resp) {
    GetManager::Instance()->ShowItems(resp.displayItems);
    _actvieView->OnEnter();
}

}  // namespace orb
