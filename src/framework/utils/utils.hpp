// Small helpers of every layer. Those for JSON are in json_utils.hpp.
#pragma once

#include <functional>

#include "engine/timing/routine.hpp"
#include "framework/utils/time_utils.hpp"

namespace orb::Utils {

// Both bounds are included.
int RandomRange(int from, int to);
float RandomRange(float from, float to);

// Sprite names; empty if the tables have no fitting row.
std::string GetCardItemIcon(std::string_view id);
std::string GetRankIcon(int cupCount);

// Milliseconds since 1970 began in local time.
std::int64_t GetTimeStamp(LocalTime mDateTime);

Routine DelayInvoke(std::function<void()> action, float delay);

}  // namespace orb::Utils
