/*
 * Adds a countdown to the month card's offer, written on entry and again at each tick of the
 * interval.
 */
#include "lobby/shop/month_view.hpp"

#include "engine/ui/text.hpp"
#include "framework/text/localization_manager.hpp"
#include "framework/utils/time_utils.hpp"
#include "online/playerdata/data_manager.hpp"

namespace orb {

void MonthView::OnEnter(const Args& obj) {
    OfferView::OnEnter(obj);
    showTimeLeft();
}

void MonthView::showRewards(const std::vector<RewardItem>& rewards) {
    ShowItems.fill(rewards, [](ShowItem& item, const RewardItem& reward) { item.BindItem(reward); });
}

void MonthView::update() {
    if (_refreshTime.tick()) showTimeLeft();
}

void MonthView::showTimeLeft() {
    // The division brings the end time from milliseconds to the clock's seconds: 90999 counts as
    // 90.
    const auto remaining = playerData().detalInfo.monthCardEndTime / 1000 - TimeUtils::GetNowTimeStamp();
    // The label's parent is switched, so what surrounds the text goes with it.
    CountDown->node().parent()->setActive(remaining > 0);
    if (remaining <= 0) return;
    CountDown->setText(localized("month_countdown", {TimeUtils::GetCountDownTimeByDayAndHour(remaining)}));
}

}  // namespace orb
