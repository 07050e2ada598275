// The running activity, which is the first row of its table.
#pragma once

#include "framework/tables/table_manager.hpp"
#include "framework/utils/time_utils.hpp"

namespace orb {

// With no row, one that has long ended.
inline ActivityTimeConfig currentActivity() {
    const auto table = TableManager::GetTable<ActivityTimeTbl>();
    return table->list.empty() ? ActivityTimeConfig{} : *table->list.front();
}

inline std::int64_t secondsLeft(const ActivityTimeConfig& activity) {
    return activity.endTimeStamp / 1000 - TimeUtils::GetNowTimeStamp();
}

}  // namespace orb
