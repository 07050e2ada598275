// The pop-up of rewards for watching videos, with a bar of boxes for the day's total.
#pragma once

#include "framework/look/row_list.hpp"
#include "framework/views/ui_base.hpp"
#include "lobby/ads/ad_box_item.hpp"
#include "lobby/ads/ad_item.hpp"

namespace orb {

class Slider;

class ADView : public UIBase {
public:
    void OnEnter(const Args& obj) override;

protected:
    void build() override;
    void awake() override;

private:
    void FillTop();
    void FillBottom();
    void FillSlider();
    static void OnClickShadow();

    // The boxes stand at the bar's quarters whatever their counts, and closer together when there are more than four.
    float boxSpacing() const { return 1 / std::max(4.f, static_cast<float>(BoxItemList.size())); }
    void placeBoxes();

    Button* Shadow = nullptr;
    Button* closeButton_ = nullptr;
    RowList<ADItem> ItemList;
    RowList<ADBoxItem> BoxItemList;
    Slider* BSlider = nullptr;
    Text* todayLabel_ = nullptr;
    Node* emptyNote_ = nullptr;
};

}  // namespace orb
