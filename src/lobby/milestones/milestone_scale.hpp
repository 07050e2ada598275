// Maps a count (activity points, cups, videos watched) onto a bar whose milestones are not spaced by their counts.
#pragma once

#include <vector>

namespace orb {

class MilestoneScale {
public:
    // What the scale gives for a count beyond the last milestone.
    enum class Beyond {
        Full,      // 1, as at the last milestone
        Extended,  // more than 1: the span up to the last milestone goes on at its own pitch
    };

    explicit MilestoneScale(Beyond beyond = Beyond::Full) : beyond_(beyond) {}

    // Milestones are added in table order; `value` is where on the bar, from 0 to 1, this one sits.
    void add(int count, float value) { milestones_.push_back({count, value}); }
    void clear() { milestones_.clear(); }

    // Linear from zero to the first milestone and between neighbours. With no milestones at all, the bar is full.
    [[nodiscard]] float valueAt(int count) const;

private:
    struct Milestone {
        int count;
        float value;
    };
    Beyond beyond_;
    std::vector<Milestone> milestones_;
};

}  // namespace orb
