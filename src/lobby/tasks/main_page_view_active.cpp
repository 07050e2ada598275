#include "lobby/tasks/main_page_view_active.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/storage/stored_settings.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "lobby/tasks/activity_time.hpp"
#include "online/playerdata/data_manager.hpp"

namespace orb {
namespace {

constexpr const char* lastPointKey = "lastPoint";
constexpr const char* activityEndKey = "activeEnd";

constexpr Vec2 firstNodeAt{85, 300};
constexpr float markerX = -240;
constexpr float roomBelowPoint = 200;
constexpr float climbPerFrame = 0.002f;

int score() {
    return playerData().detalInfo.activityScore.score;
}

float spacingBefore(const ActiveRewardConfig& row) {
    return row.modeType == 1 ? 200.f : row.modeType == 2 ? 300.f : 0.f;
}

}  // namespace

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
        item.BindValue(static_cast<int>(_allY.size()), *this);
        _allY.push_back(_allY.empty() ? firstNodeAt.y : _allY.back() + spacingBefore(*row));
        item.node().position = {firstNodeAt.x, _allY.back()};
    });
    _maxHeight = _allY.empty() ? 0 : _allY.back();
    MakeSection();
    stretchLadder();
    ActiveRoot->setActive(!_actives.empty());
    emptyNote_->setActive(_actives.empty());
}

void MainPageViewActive::MakeSection() {
    _allValues = {};
    for (std::size_t i = 0; i < _actives.size(); ++i) _allValues.add(_actives[i].points(), _allY[i] / _maxHeight);
}

void MainPageViewActive::FillAnima() {
    // An older climb would fight this one for the bar, and light a milestone that has been claimed meanwhile.
    stopRoutine(climb_);
    CheckLastPoint();
    JumpPointPos(_lastPoint);
    showBar(GetSliderValue(_lastPoint));

    ActiveItem* waiting =
        GetAllCanGetAward().empty() ? nullptr : &_actives[static_cast<std::size_t>(GetFirstGetIndex())];
    const auto lightUp = [waiting] {
        if (waiting) waiting->SetCanGet();
    };
    if (_lastPoint == score()) return lightUp();
    climb_ = startRoutine(PlaySliderAnima(waiting ? waiting->points() : score(), lightUp));
}

void MainPageViewActive::CheckLastPoint() {
    StoredSettings& stored = engine().storage();
    if (const auto end = std::to_string(_timeCfg.endTimeStamp); stored.getText(activityEndKey) != end) {
        stored.setInt(lastPointKey, 0);
        stored.setText(activityEndKey, end);
    }
    // The stored point is the device's, and may be that of another account.
    _lastPoint = std::min(stored.getInt(lastPointKey), score());
}

void MainPageViewActive::JumpPointPos(int point) {
    list_->setOffset(list_->maxOffset() + roomBelowPoint - GetSliderValue(point) * _maxHeight);
}

std::vector<int> MainPageViewActive::GetAllCanGetAward() const {
    std::vector<int> points;
    for (const ActiveItem* item : _actives.rows()) {
        if (item->isClaimable()) points.push_back(item->points());
    }
    return points;
}

int MainPageViewActive::GetFirstGetIndex() const {
    const auto items = _actives.rows();
    return static_cast<int>(std::ranges::find_if(items, &ActiveItem::isClaimable) - items.begin());
}

Routine MainPageViewActive::PlaySliderAnima(int endPoint, std::function<void()> call) {
    co_await endOfFrame();
    const float endValue = GetSliderValue(endPoint);
    float value = std::min(GetSliderValue(_lastPoint), endValue);
    do {
        value += climbPerFrame;
        showBar(value);
        co_await endOfFrame();
    } while (value < endValue);
    _lastPoint = endPoint;
    engine().storage().setInt(lastPointKey, endPoint);
    call();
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
