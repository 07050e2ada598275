#include "lobby/milestones/milestone_climb.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/storage/stored_settings.hpp"

namespace orb {
namespace {

constexpr float climbPerFrame = 0.002f;  // of the whole bar

}  // namespace

void MilestoneClimb::clear() {
    rows_.clear();
    scale_.clear();
}

void MilestoneClimb::add(MilestoneRow& row, float value) {
    rows_.push_back(&row);
    scale_.add(row.count(), value);
}

void MilestoneClimb::FillAnima(const std::string& period, int held, int highest) {
    // An older climb would fight this one for the bar, and light a milestone that has been claimed meanwhile.
    stop();
    CheckLastPoint(period, highest);
    bar_.jumpTo(_lastPoint);
    bar_.show(GetSliderValue(_lastPoint));

    MilestoneRow* waiting =
        GetAllCanGetAward(held).empty() ? nullptr : rows_[static_cast<std::size_t>(GetFirstGetIndex(held))];
    if (_lastPoint != held) {
        startRoutine(PlaySliderAnima(waiting ? waiting->count() : held, waiting));
    } else if (waiting) {
        // A player who stands exactly on a milestone must still see that it waits for him.
        waiting->SetCanGet();
    }
}

void MilestoneClimb::forget() const {
    engine().storage().setInt(keys_.point, 0);
}

void MilestoneClimb::CheckLastPoint(const std::string& period, int highest) {
    StoredSettings& stored = engine().storage();
    if (stored.getText(keys_.period) != period) {
        stored.setText(keys_.period, period);
        // Or the last period's point would come back if the view were closed before the bar has stopped.
        forget();
    }
    // The stored point is the device's, and may be that of another account.
    _lastPoint = std::min(stored.getInt(keys_.point), highest);
}

std::vector<int> MilestoneClimb::GetAllCanGetAward(int held) const {
    std::vector<int> counts;
    for (const MilestoneRow* row : rows_) {
        if (row->waits(held)) counts.push_back(row->count());
    }
    return counts;
}

int MilestoneClimb::GetFirstGetIndex(int held) const {
    return static_cast<int>(std::ranges::find_if(rows_, [held](const auto* row) { return row->waits(held); }) -
                            rows_.begin());
}

// Up or down: a player can lose cups, and a milestone can wait below where the bar rests.
Routine MilestoneClimb::PlaySliderAnima(int endPoint, Handle<MilestoneRow> waiting) {
    co_await endOfFrame();
    const float end = GetSliderValue(endPoint);
    float value = GetSliderValue(_lastPoint);
    const bool up = rules_.stepsFirst ? value <= end : value < end;
    const auto arrived = [&] { return up ? value >= end : value <= end; };
    if (rules_.stepsFirst || !arrived()) {
        do {
            value += up ? climbPerFrame : -climbPerFrame;
            bar_.show(value);
            co_await endOfFrame();
        } while (!arrived());
    }
    _lastPoint = endPoint;
    engine().storage().setInt(keys_.point, endPoint);
    if (waiting) waiting->SetCanGet();
}

}  // namespace orb
