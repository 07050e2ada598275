/*
 * Runs several countdown formatters over one table of seconds. A unit is carried only above its
 * limit: 3659 seconds stay 60:59, while 3660 make 61 minutes and so 01:01:00. In the same way
 * 86400 stay at 24 hours and 90000 become a day and an hour. Negative input reads as zero.
 */
#include "framework/utils/time_utils.hpp"

#include <gtest/gtest.h>

namespace orb::TimeUtils {
namespace {

TEST(Countdowns, CarryAUnitOnlyOnceItIsExceeded) {
    const struct {
        std::int64_t seconds;
        const char *clock, *minutes, *days, *daysAndHours, *search;
    } cases[] = {
        {-5, "00:00:00", "00:00", "00d:00h:00m:00s", "00d:00h", "00m:00s"},
        {60, "00:00:60", "00:60", "00d:00h:00m:60s", "00d:00h", "00m:60s"},
        {61, "00:01:01", "01:01", "00d:00h:01m:01s", "00d:00h", "01m:01s"},
        {3659, "00:60:59", "60:59", "00d:00h:60m:59s", "00d:00h", "60m:59s"},
        {3660, "01:01:00", "61:00", "00d:01h:01m:00s", "00d:01h", "61m:00s"},
        {86400, "24:00:00", "1440:00", "00d:24h:00m:00s", "00d:24h", "1440m:00s"},
        {90000, "25:00:00", "1500:00", "01d:01h:00m:00s", "01d:01h", "1500m:00s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetCountDownTimes(c.seconds), c.clock);
        EXPECT_EQ(GetCountDownTimesByMin(c.seconds), c.minutes);
        EXPECT_EQ(GetCountDownTimeByDay(c.seconds), c.days);
        EXPECT_EQ(GetCountDownTimeByDayAndHour(c.seconds), c.daysAndHours);
        // With these flags the minutes keep growing and no hours are split off.
        EXPECT_EQ(GetCountDownTime(c.seconds, false, true), c.search);
    }
}

}  // namespace
}  // namespace orb::TimeUtils
