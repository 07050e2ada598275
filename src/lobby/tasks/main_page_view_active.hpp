// The lobby's activity page: a ladder of milestones, and a bar that climbs it from the points shown last time to the
// first reward that waits, or else to the points the player has now.
#pragma once

#include "framework/look/row_list.hpp"
#include "lobby/frame/main_page_view_base.hpp"
#include "lobby/interval.hpp"
#include "lobby/milestone_scale.hpp"
#include "lobby/tasks/active_item.hpp"

namespace orb {

class ScrollView;
class Slider;

class MainPageViewActive : public MainPageViewBase {
public:
    MainPageViewActive() : MainPageViewBase(MainPageType::Active) {}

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
    void CheckLastPoint();
    void JumpPointPos(int point);
    std::vector<int> GetAllCanGetAward() const;
    int GetFirstGetIndex() const;
    float GetSliderValue(int point) const { return _allValues.valueAt(point); }
    Routine PlaySliderAnima(int endPoint, std::function<void()> call);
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
    MilestoneScale _allValues;
    int _lastPoint = 0;
    RoutineId climb_ = RoutineId::None;
    Interval _refreshTime{1};
};

}  // namespace orb
