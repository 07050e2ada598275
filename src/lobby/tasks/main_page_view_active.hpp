// The lobby's activity page: a ladder of milestones, and a bar that climbs it from the points shown last time to the
// first reward that waits, or else to the points the player has now.
#pragma once

#include "framework/look/row_list.hpp"
#include "lobby/frame/main_page_view_base.hpp"
#include "lobby/interval.hpp"
#include "lobby/milestones/milestone_climb.hpp"
#include "lobby/tasks/active_item.hpp"

namespace orb {

class ScrollView;
class Slider;

class MainPageViewActive : public MainPageViewBase {
public:
    MainPageViewActive();

    void OnEnter() override;

protected:
    void build() override;
    void update() override;

private:
    void FillFloor();
    void MakeSection();
    // Gives the ladder and its bar the height of the last node.
    void stretchLadder();

    void FillAnima();
    float GetSliderValue(int point) const { return climb_.GetSliderValue(point); }
    void JumpPointPos(int point);
    void showBar(float value);
    void FillCountDown();

    ScrollView* list_ = nullptr;
    Node* ActiveRoot = nullptr;
    Slider* PointSlider = nullptr;
    Text* TimeLabel = nullptr;
    Node* CurrentObj = nullptr;
    Text* CurrentLabel = nullptr;
    Node* summit_ = nullptr;
    Node* emptyNote_ = nullptr;

    ActivityTimeConfig _timeCfg;
    RowList<ActiveItem> _actives;
    std::vector<float> _allY;
    float _maxHeight = 0;
    MilestoneClimb climb_;
    Interval _refreshTime{1};
};

}  // namespace orb
