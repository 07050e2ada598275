// The pace of the reward pop-up, in seconds. Its clips and skeletons are cut to these lengths.
#pragma once

namespace orb::RewardTimes {

inline constexpr float queueCheck = 0.5f;
inline constexpr float display = 1.6f;  // of gold or an item
inline constexpr float goldArrives = 0.9f;
inline constexpr float boxOpens = 1;
inline constexpr float take = 1;
inline constexpr float matchGains = 2.3f;
inline constexpr float betweenMarks = 0.5f;
inline constexpr float matchGainsArrive = 1.5f;

}  // namespace orb::RewardTimes
