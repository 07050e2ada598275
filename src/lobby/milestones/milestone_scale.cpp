#include "lobby/milestones/milestone_scale.hpp"

#include <algorithm>
#include <cmath>

namespace orb {

float MilestoneScale::valueAt(int count) const {
    if (milestones_.empty()) return 1;
    // The last milestone reached. An extended scale looks below the last one only, so that a count beyond it falls in
    // the span that leads up to it.
    const auto reached = std::find_if(milestones_.rbegin() + (beyond_ == Beyond::Extended ? 1 : 0), milestones_.rend(),
                                      [count](const Milestone& milestone) { return count >= milestone.count; });
    if (reached == milestones_.rbegin()) return 1;

    const Milestone from = reached == milestones_.rend() ? Milestone{0, 0} : *reached;
    const Milestone to = *reached.base();
    if (count <= from.count) return from.value;
    // Here from.count < count, and count < to.count unless the count lies beyond the last milestone: only there can
    // equal or unordered milestones leave an empty span.
    if (to.count <= from.count) return to.value;
    const double share = (static_cast<double>(count) - from.count) / (static_cast<double>(to.count) - from.count);
    return std::lerp(from.value, to.value, static_cast<float>(share));
}

}  // namespace orb
