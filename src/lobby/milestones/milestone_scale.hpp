// Maps a count (activity points, cups, videos watched) onto a bar whose milestones are not spaced by their counts.
#pragma once

#include <vector>

namespace orb {

class MilestoneScale {
public:
    // Milestones are added in table order; `value` is where on the bar, from 0 to 1, this one sits.
    void add(int count, float value) { milestones_.push_back({count, value}); }

    // Linear from zero to the first milestone and between neighbours. From the last milestone on, and with none at
    // all, the bar is full.
    [[nodiscard]] float valueAt(int count) const;

private:
    struct Milestone {
        int count;
        float value;
    };
    std::vector<Milestone> milestones_;
};

}  // namespace orb
