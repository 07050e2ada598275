/*
 * Lays out the activity ladder and keeps its bar, marker and countdown current. OnEnter reads the
 * activity first, because the animation and the countdown use it, and builds the floor before the
 * animation, which needs the milestones' places. The climb works in fractions of the ladder's
 * height and reports back through showBar and JumpPointPos, which turn them into positions.
 */
#include "lobby/tasks/main_page_view_active.hpp"

#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "lobby/tasks/activity_time.hpp"
#include "online/playerdata/data_manager.hpp"

namespace orb {
namespace {

constexpr Vec2 firstNodeAt{85, 300};
constexpr float markerX = -240;
constexpr float roomBelowPoint = 200;

int score() {
    return playerData().detalInfo.activityScore.score;
}

float spacingBefore(const ActiveRewardConfig& row) {
    // Any other mode adds no distance, so such a row lands at the height of the one before it.
    return row.modeType == 1 ? 200.f : row.modeType == 2 ? 300.f : 0.f;
}

}  // namespace

MainPageViewActive::MainPageViewActive()
    : MainPageViewBase(MainPageType::Active),
      climb_({.point = "lastPoint", .period = "activeEnd"},
             {[this](float value) { showBar(value); }, [this](int point) { JumpPointPos(point); }},
             {.stepsFirst = true, .beyond = MilestoneScale::Beyond::Extended}) {}

void MainPageViewActive::OnEnter() {
    _timeCfg = currentActivity();
    CurrentLabel->setNumber(score());
    FillFloor();
    FillAnima();
    FillCountDown();
}

void MainPageViewActive::FillFloor() {
    const auto table = TableManager::GetTable<ActiveRewardTbl>();
    _allY.clear();
    _actives.fill(table->list, [this](ActiveItem& item, const auto& row) {
        // One height is pushed per row, so the number pushed so far is the index of this row.
        item.BindValue(static_cast<int>(_allY.size()), *this);
        // The first row's own spacing is ignored. Rows of modes 1, 1 and 2 stand at 300, 500 and
        // 800.
        _allY.push_back(_allY.empty() ? firstNodeAt.y : _allY.back() + spacingBefore(*row));
        item.node().position = {firstNodeAt.x, _allY.back()};
    });
    _maxHeight = _allY.empty() ? 0 : _allY.back();
    // Needs both the heights and the maximum, so it can't come earlier.
    MakeSection();
    stretchLadder();
    ActiveRoot->setActive(!_actives.empty());
    emptyNote_->setActive(_actives.empty());
}

void MainPageViewActive::MakeSection() {
    climb_.clear();
    // With heights 300, 500 and 800 the fractions are 0.375, 0.625 and 1. An empty ladder never
    // reaches the division by its height of 0.
    for (std::size_t i = 0; i < _actives.size(); ++i) climb_.add(_actives[i], _allY[i] / _maxHeight);
}

// Activity points only grow, so the score is also the most that the player has held.
void MainPageViewActive::FillAnima() {
    climb_.FillAnima(std::to_string(_timeCfg.endTimeStamp), score(), score());
}

void MainPageViewActive::JumpPointPos(int point) {
    // A higher point gives a smaller offset: at 0.625 of a height of 800 the result is maxOffset +
    // 200 - 500.
    list_->setOffset(list_->maxOffset() + roomBelowPoint - GetSliderValue(point) * _maxHeight);
}

void MainPageViewActive::showBar(float value) {
    PointSlider->setValue(value);
    CurrentObj->position = {markerX, value * _maxHeight};
}

void MainPageViewActive::update() {
    if (IsFocus && _refreshTime.tick()) FillCountDown();
}

void MainPageViewActive::FillCountDown() {
    if (const auto remaining = secondsLeft(_timeCfg); remaining > 0) {
        TimeLabel->setText(TimeUtils::GetCountDownTimeByDay(remaining));
    }
}

}  // namespace orb
