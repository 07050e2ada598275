/*
 * Reads the clock in UTC and local time, and turns seconds into countdown texts. Each countdown
 * function names its largest unit to split and prints the fields it needs. What exceeds the
 * largest unit stays in it, so minutes or hours can pass 59 or 23.
 */
#include "framework/utils/time_utils.hpp"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>

#include "engine/timing/time.hpp"

namespace orb::TimeUtils {
namespace {

// Ordered from small to large, as split compares the units.
enum class Unit { Second, Minute, Hour, Day };

struct Span {
    std::int64_t days = 0, hours = 0, minutes = 0, seconds = 0;
};

// Carries upwards from the seconds, one unit at a time, and stops at the largest: each step needs
// the total that the step before has left.
Span split(std::int64_t seconds, Unit largest) {
    const auto carry = [](std::int64_t& smaller, std::int64_t size) {
        // A value equal to the size is not carried: 60 seconds stay 60, while 61 become 1 minute
        // and 1 second. So 86400 seconds pass through 1440 minutes to 24 hours and end as 0 days
        // and 24 hours.
        if (smaller <= size) return std::int64_t{0};
        const auto larger = smaller / size;
        smaller %= size;
        return larger;
    };
    Span span{.seconds = std::max<std::int64_t>(seconds, 0)};
    if (largest >= Unit::Minute) span.minutes = carry(span.seconds, 60);
    if (largest >= Unit::Hour) span.hours = carry(span.minutes, 60);
    if (largest >= Unit::Day) span.days = carry(span.hours, 24);
    return span;
}

}  // namespace

std::int64_t GetNowTimeStamp() {
    return Time::unixMillis() / 1000;
}

LocalTime localNow() {
    const auto millis = Time::unixMillis();
    const std::time_t now = millis / 1000;
    std::tm local{};
    localtime_r(&now, &local);
    // Adds the zone's offset for this very moment, daylight saving included, and keeps the
    // milliseconds that time_t has lost.
    return LocalTime(std::chrono::milliseconds(millis) + std::chrono::seconds(local.tm_gmtoff));
}

std::string GetCountDownTimes(std::int64_t second) {
    const auto span = split(second, Unit::Hour);
    return fmt::format("{:02}:{:02}:{:02}", span.hours, span.minutes, span.seconds);
}

std::string GetCountDownTimesByMin(std::int64_t second) {
    const auto span = split(second, Unit::Minute);
    return fmt::format("{:02}:{:02}", span.minutes, span.seconds);
}

std::string GetCountDownTimeByDay(std::int64_t second) {
    const auto span = split(second, Unit::Day);
    return fmt::format("{:02}d:{:02}h:{:02}m:{:02}s", span.days, span.hours, span.minutes, span.seconds);
}

std::string GetCountDownTimeByDayAndHour(std::int64_t second) {
    const auto span = split(second, Unit::Day);
    return fmt::format("{:02}d:{:02}h", span.days, span.hours);
}

std::string GetCountDownTime(std::int64_t second, bool sHour, bool sMinute) {
    // The hours flag outranks the minutes flag, and the branches below test in the same order, so
    // that the format matches the split.
    const auto span = split(second, sHour ? Unit::Hour : sMinute ? Unit::Minute : Unit::Second);
    if (sHour) return fmt::format("{:02}h:{:02}m:{:02}s", span.hours, span.minutes, span.seconds);
    if (sMinute) return fmt::format("{:02}m:{:02}s", span.minutes, span.seconds);
    return fmt::format("{:02}s", span.seconds);
}

}  // namespace orb::TimeUtils
