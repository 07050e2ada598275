// The season's cup track. Each time it opens, its slider climbs from where it stopped last time to the next milestone
// that can be claimed, or else to the player's cups.
#pragma once

#include "framework/look/row_list.hpp"
#include "framework/views/ui_base.hpp"
#include "lobby/milestones/milestone_climb.hpp"
#include "lobby/season/season_item.hpp"
#include "online/requests/detail_info.hpp"

namespace orb {

class Image;
class ScrollView;
class Slider;

namespace look {
class Dialog;
}

class ScoreView : public UIBase {
public:
    ScoreView();

    void OnEnter(const Args& obj) override;

protected:
    void build() override;
    void awake() override;
    void onDisable() override { climb_.stop(); }

private:
    void buildTrack();
    void buildMarkers();
    void buildFooter();
    void buildAwardView();
    void sizeTrack();
    // Brings that height of the track near the bottom of the view.
    void scrollTo(float height);

    void fillBottomLabels();
    void FillContent();
    void placeRows();
    float GetSliderValue(int point) const { return climb_.GetSliderValue(point); }
    void SetCurAndMaxPoint();
    void showSlider(float value);
    void FillAnima();
    void RefreshSeason();
    void showAwards();

    Button* CloseBtn = nullptr;
    Node* OutContent = nullptr;  // its origin is its lower left corner
    Slider* MySlider = nullptr;
    Node* CurPoint = nullptr;
    Text* CurLabel = nullptr;
    Node* MaxPoint = nullptr;
    Text* MaxLabel = nullptr;
    SeasonItem* BigItem = nullptr;
    RowList<SeasonItem> littleItems_;
    Text* BottomPointLabel = nullptr;
    Text* WinLabel = nullptr;
    Text* LossLabel = nullptr;
    Button* ShowAwardsBtn = nullptr;
    look::Dialog* SeaonAwardView = nullptr;
    Button* AwardViewCloseBtn = nullptr;
    Text* AwardViewPointLabel = nullptr;
    RewardStrip* AwardViewRootTrans = nullptr;
    ScrollView* scroll_ = nullptr;
    Image* segmentIcon_ = nullptr;
    Image* rankIcon_ = nullptr;

    Row<SegmentConfig> curSegCfg;
    std::vector<Row<CupCountRewardConfig>> curSegAwardCfg;
    SeasonInfo seasonInfo;
    std::vector<SeasonItem*> seasonItems;  // beside curSegAwardCfg
    MilestoneClimb climb_;
    float sliderHeight = 0;
};

}  // namespace orb
