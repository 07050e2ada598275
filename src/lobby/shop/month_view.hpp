// The month card's offer, with the time left of a card that is running.
#pragma once

#include "framework/look/row_list.hpp"
#include "framework/reward/show_item.hpp"
#include "lobby/interval.hpp"
#include "lobby/shop/offer_view.hpp"

namespace orb {

class MonthView : public OfferView {
public:
    static constexpr int offerId = 2;

    MonthView() : OfferView(offerId) {}

    void OnEnter(const Args& obj) override;

protected:
    void build() override;
    void update() override;
    void showRewards(const std::vector<RewardItem>& rewards) override;

private:
    void showTimeLeft();

    RowList<ShowItem> ShowItems;
    Text* CountDown = nullptr;
    Interval _refreshTime{1};
};

}  // namespace orb
