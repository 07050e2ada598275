// The device's clock, and countdowns as text. A unit is carried only once it is exceeded, so 60 seconds read
// "00:00:60". A negative time reads as zero.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace orb {

using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

namespace TimeUtils {

// Unix seconds.
std::int64_t GetNowTimeStamp();
// What a clock on the player's wall shows.
LocalTime localNow();

std::string GetCountDownTimes(std::int64_t second);             // 01:02:03
std::string GetCountDownTimesByMin(std::int64_t second);        // 62:03
std::string GetCountDownTimeByDay(std::int64_t second);         // 01d:02h:03m:04s
std::string GetCountDownTimeByDayAndHour(std::int64_t second);  // 01d:02h
// 02m:03s; `sHour` puts the hours in front, and with neither flag it is the seconds alone.
std::string GetCountDownTime(std::int64_t second, bool sHour, bool sMinute);

}  // namespace TimeUtils
}  // namespace orb
