/*
 * Checks how a scale turns a count into a value on, between, below and beyond its milestones. Both
 * tests are tables of cases that go through one helper, which builds a new scale for each case and
 * adds the milestones in the order listed. The tests differ in the mode for counts beyond the last
 * milestone.
 */
#include "lobby/milestones/milestone_scale.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <span>
#include <utility>

#include <gtest/gtest.h>

namespace orb {
namespace {

using Table = std::vector<std::pair<int, float>>;
const Table quarters = {{5, 0.25f}, {10, 0.5f}, {20, 0.75f}, {30, 1}};

struct Case {
    const char* what;
    Table table;
    int count;
    float value;
};

void expectValues(MilestoneScale::Beyond beyond, std::span<const Case> cases) {
    for (const auto& c : cases) {
        MilestoneScale scale(beyond);
        for (const auto& [count, value] : c.table) scale.add(count, value);
        // The tolerance grows with the expected value, as a float near 1e9 cannot be held to 1e-5,
        // and never falls below 1e-5.
        EXPECT_NEAR(scale.valueAt(c.count), c.value, 1e-5f * std::max(1.f, std::abs(c.value))) << c.what;
    }
}

}  // namespace

TEST(MilestoneScale, IsLinearBetweenMilestonesAndSoundForAnyTable) {
    // Below the first milestone the line starts at count 0 with value 0, so 3 of 5 gives 0.6 *
    // 0.25 = 0.15. Of equal milestones the later one begins the next span: 10 is halfway from 5 to
    // 15, which gives 0.75.
    const Case cases[] = {
        {"below the first", quarters, 3, 0.15f},
        {"on a milestone", quarters, 10, 0.5f},
        {"between two", quarters, 15, 0.625f},
        {"uneven spacing", {{20, 0.2f}, {50, 0.5f}, {100, 1}}, 35, 0.35f},
        {"beyond the last", quarters, 900, 1},
        {"negative count", quarters, -4, 0},
        {"no milestones", {}, 0, 1},
        {"first at zero", {{0, 0.5f}, {10, 1}}, 0, 0.5f},
        {"below a first at zero", {{0, 0.5f}, {10, 1}}, -1, 0},
        {"equal milestones", {{5, 0.25f}, {5, 0.5f}, {15, 1}}, 10, 0.75f},
        {"out of order", {{20, 0.25f}, {10, 0.5f}, {30, 1}}, 20, 0.75f},
        {"extreme counts", {{INT_MIN, 0}, {INT_MAX, 1}}, 0, 0.5f},
    };
    expectValues(MilestoneScale::Beyond::Full, cases);
}

TEST(MilestoneScale, ExtendedGoesOnPastTheLastMilestoneAtThePitchOfTheSpanBeforeIt) {
    // The last span rises 0.25 over 10 counts, so 40 gives 1 + 0.25. A single milestone takes its
    // pitch from zero: 0.05 a count, so 30 gives 1.5. A span of no width has no pitch, and the
    // value stays.
    const Case cases[] = {
        {"between two", quarters, 15, 0.625f},
        {"on the last", quarters, 30, 1},
        {"beyond the last", quarters, 40, 1.25f},
        {"beyond a single milestone", {{10, 0.5f}}, 30, 1.5f},
        {"no milestones", {}, 5, 1},
        {"equal last milestones", {{5, 0.5f}, {5, 1}}, 10, 1},
        {"a single milestone at zero", {{0, 1}}, 5, 1},
        {"the largest count", {{0, 0.5f}, {1, 1}}, INT_MAX, 0.5f + 0.5f * static_cast<float>(INT_MAX)},
    };
    expectValues(MilestoneScale::Beyond::Extended, cases);
}

}  // namespace orb
