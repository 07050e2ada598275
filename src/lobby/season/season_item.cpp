/*
 * Shows one milestone of the season track and claims its rewards. Binding keeps the table row
 * first, because the plate, the strip and the claim state are all worked out from it. A tap passes
 * through isNextToClaim before a request goes out. The reply shows the granted items and then runs
 * call; the row does not redraw itself, so its new state appears when it is bound again.
 */
#include "lobby/season/season_item.hpp"

#include "engine/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "framework/reward/get_manager.hpp"
#include "framework/tables/table_manager.hpp"
#include "lobby/reward_strip.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/requests/addresses.hpp"
#include "online/requests/lobby_records.hpp"
#include "online/requests/tcp_manager.hpp"

namespace orb {

bool SeasonItem::isClaimed() const {
    return std::ranges::count(playerData().detalInfo.cupCountRewardList, count()) > 0;
}

void SeasonItem::awake() {
    GetBtn->clicked.add(*this, [this] { claim(); });
}

void SeasonItem::BindValue(Row<CupCountRewardConfig> milestone, bool isBig) {
    cfg = std::move(milestone);
    IsBig = isBig;
    PointLabel->setNumber(cfg->cupCount);
    fitPlate();
    ShowItems->show(cfg->rewardItems);
    isClaimed() ? SetGeted() : SetNotGet();
}

// Milestones are claimed strictly in the order of the whole table.
bool SeasonItem::isNextToClaim() const {
    const DetailInfo& detail = playerData().detalInfo;
    if (cfg->cupCount > detail.seasonInfo.maxCupCount || isClaimed()) return false;
    const auto table = TableManager::GetTable<CupCountRewardTbl>();
    // The number of claims already made is the index of the next milestone: with two claimed, only
    // list[2] qualifies. The bound check covers a track that is fully claimed.
    const std::size_t next = detail.cupCountRewardList.size();
    return next < table->list.size() && table->list[next]->cupCount == cfg->cupCount;
}

void SeasonItem::claim() {
    if (!isNextToClaim()) return;
    TcpManager::Instance()->Send<SegmentRewardReq, SegmentRewardResp>(
        *this, TcpUrlConst::GetSegmentAward, {cfg->cupCount},
        [this](const SegmentRewardResp& reply) {
            GetManager::Instance()->ShowItems(reply.displayItems);
            call();
        },
        [](const std::string& error) { Log::info("err=={0}", error); });
}

}  // namespace orb
