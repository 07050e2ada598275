// The bar of a track of milestones, the activity ladder's or the season's. Each time its view opens, the bar climbs
// from where it came to rest last time to the first milestone that waits to be claimed, or else to the player's count,
// and lights that milestone when it gets there. Stored settings keep where it rests, so that it moves only over what
// was won, or lost, since.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.hpp"
#include "lobby/milestones/milestone_row.hpp"
#include "lobby/milestones/milestone_scale.hpp"

namespace orb {

class MilestoneClimb : public Object {
public:
    // The names of the stored settings.
    struct Keys {
        const char* point;   // the count at which the bar came to rest
        const char* period;  // the activity or the season that that count belongs to
    };
    // What the view shows of the climb.
    struct Bar {
        std::function<void(float value)> show;  // the bar, and the marker that rides it, at a value of the scale
        std::function<void(int count)> jumpTo;  // brings that count into sight
    };
    // Where the tracks part ways.
    struct Rules {
        // Each frame the bar moves a step before it tests whether it has arrived, so that a bar already at its goal
        // still moves one step; else it tests first.
        bool stepsFirst = false;
        MilestoneScale::Beyond beyond = MilestoneScale::Beyond::Full;
    };

    MilestoneClimb(Keys keys, Bar bar, Rules rules)
        : keys_(keys), bar_(std::move(bar)), rules_(rules), scale_(rules.beyond) {}

    // The rows, bottom up, each at its value on the bar.
    void clear();
    void add(MilestoneRow& row, float value);
    float GetSliderValue(int count) const { return scale_.valueAt(count); }

    // For a player who holds `held` in `period`, and never held more than `highest` in it.
    void FillAnima(const std::string& period, int held, int highest);
    void stop() { stopRoutines(); }
    // The bar starts from nothing next time.
    void forget() const;

private:
    void CheckLastPoint(const std::string& period, int highest);
    std::vector<int> GetAllCanGetAward(int held) const;
    int GetFirstGetIndex(int held) const;
    Routine PlaySliderAnima(int endPoint, Handle<MilestoneRow> waiting);

    Keys keys_;
    Bar bar_;
    Rules rules_;
    std::vector<MilestoneRow*> rows_;
    MilestoneScale scale_;
    int _lastPoint = 0;
};

}  // namespace orb
