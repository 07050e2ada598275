#include "lobby/milestones/milestone_scale.hpp"

#include <algorithm>
#include <cmath>

namespace orb {

float MilestoneScale::valueAt(int count) const {
    const auto reached = std::find_if(milestones_.rbegin(), milestones_.rend(),
                                      [count](const Milestone& milestone) { return count >= milestone.count; });
    if (reached == milestones_.rbegin()) return 1;

    const Milestone from = reached == milestones_.rend() ? Milestone{0, 0} : *reached;
    const Milestone to = *reached.base();
    if (count <= from.count) return from.value;
    // Here from.count < count < to.count, so equal or unordered milestones never leave an empty span.
    const double share = (static_cast<double>(count) - from.count) / (static_cast<double>(to.count) - from.count);
    return std::lerp(from.value, to.value, static_cast<float>(share));
}

}  // namespace orb
