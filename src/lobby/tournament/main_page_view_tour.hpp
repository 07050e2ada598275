// The lobby's tournament tab: the offers, fetched once, each with its countdown.
#pragma once

#include "framework/look/row_list.hpp"
#include "lobby/frame/main_page_view_base.hpp"
#include "lobby/interval.hpp"
#include "lobby/tournament/cup_main_item.hpp"

namespace orb {

class MainPageViewTour : public MainPageViewBase {
public:
    MainPageViewTour() : MainPageViewBase(MainPageType::Tour) {}

    void OnEnter() override;

protected:
    void build() override;
    void update() override;

private:
    void showOffers(std::vector<TourItem> offers);
    void refreshCountdowns();

    Node* Content = nullptr;
    Template<CupMainItem> CupItemPre = templateOf<CupMainItem>("CupMainItem");
    // Shown when the reply leaves no visible row in cupList, even if it did bring offers.
    Node* noOffers_ = nullptr;

    RowList<CupMainItem> cupList;
    // Unset until the first reply. An empty list is an answer too, and stops further requests.
    std::optional<std::vector<TourItem>> tourItems;
    // Ticked only while the tab has focus.
    Interval refreshTime{1};
};

}  // namespace orb
