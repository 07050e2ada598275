/*
 * Asks the server for the offers on entry until an answer has come, then lists them and refreshes
 * their countdowns while the tab has focus. After a failed request the next entry asks again.
 */
#include "lobby/tournament/main_page_view_tour.hpp"

#include "online/requests/addresses.hpp"
#include "online/requests/log_failure.hpp"
#include "online/requests/tcp_manager.hpp"

namespace orb {

void MainPageViewTour::OnEnter() {
    if (tourItems) return;
    TcpManager::Instance()->Send<TourReq, TourResp>(
        *this, TcpUrlConst::InitTour, {}, [this](TourResp reply) { showOffers(std::move(reply.tourItems)); },
        logFailure);
}

void MainPageViewTour::showOffers(std::vector<TourItem> offers) {
    // Entering twice before the first reply sends two requests; the later reply is dropped.
    if (tourItems) return;
    tourItems = std::move(offers);
    cupList.fill(*tourItems, [](CupMainItem& item, const TourItem& offer) { item.BindValue(offer); });
    refreshCountdowns();
    // Comes after the countdowns, because FillCountdown hides offers without an end time.
    noOffers_->setActive(std::ranges::none_of(cupList.rows(), &CupMainItem::activeSelf));
}

void MainPageViewTour::update() {
    if (!IsFocus || !refreshTime.tick()) return;
    refreshCountdowns();
}

void MainPageViewTour::refreshCountdowns() {
    for (CupMainItem* item : cupList.rows()) item->FillCountdown();
}

}  // namespace orb
