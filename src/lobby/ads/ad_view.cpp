/*
 * Fills the pop-up from the two advert tables each time it is entered: the offers on top, the
 * reward boxes below and the bar that runs through them.
 */
#include "lobby/ads/ad_view.hpp"

#include "framework/look/widgets.hpp"
#include "framework/text/localization_manager.hpp"
#include "lobby/milestones/milestone_scale.hpp"
#include "online/playerdata/data_manager.hpp"

namespace orb {

void ADView::awake() {
    UIBase::awake();
    for (Button* button : {Shadow, closeButton_}) button->clicked.add(*this, OnClickShadow);
}

void ADView::OnEnter(const Args&) {
    FillTop();
    // The boxes come before the bar, whose scale depends on how many there are.
    FillBottom();
    FillSlider();
}

void ADView::FillTop() {
    // Leaves the offers alone: this runs from inside a tile's own callback, which refilling the
    // list would replace.
    const Callback<> refresh(*this, [this] {
        FillBottom();
        FillSlider();
    });
    ItemList.fill(TableManager::GetTable<AdTbl>()->list, [&](ADItem& item, const auto& row) {
        item.BindValue(row);
        item.SetCall(refresh);
    });
    emptyNote_->setActive(ItemList.empty());
}

void ADView::FillBottom() {
    BoxItemList.fill(TableManager::GetTable<AdRewardTbl>()->list,
                     [](ADBoxItem& box, const auto& row) { box.BindValue(row); });
    placeBoxes();
}

void ADView::FillSlider() {
    const auto boxes = TableManager::GetTable<AdRewardTbl>();
    MilestoneScale scale;
    float place = 0;
    // `place` is raised before use, so four boxes stand at 0.25, 0.5, 0.75 and 1, and five at 0.2
    // to 1.
    for (const auto& box : boxes->list) scale.add(box->adCount, ++place * boxSpacing());
    const int today = playerData().detalInfo.adInfo.todayAdCount;
    BSlider->setValue(scale.valueAt(today));
    todayLabel_->setText(localized("adView_today", {today}));
}

void ADView::OnClickShadow() {
    UIManager::Instance()->CloseUI();
}

}  // namespace orb
