// Replays the inputs in cases/, each through the target that its name begins with, and keeps the targets in working
// order.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/storage/files.hpp"
#include "fuzz/rig.hpp"
#include "fuzz/target.hpp"

namespace orb::fuzz {
namespace {

TEST(FuzzRig, ReportsAnExceptionThatTheEngineHasCaught) {
    Rig rig;
    engine().post([] { throw std::runtime_error("planted"); });
    EXPECT_THROW(rig.frame(), Finding);
}

TEST(FuzzCases, DoNoHarm) {
    for (const auto& file : std::filesystem::directory_iterator(ORB_FUZZ_CASES)) {
        const std::string name = file.path().filename();
        const auto target = std::ranges::find(targets, name.substr(0, name.find('-')), &NamedTarget::name);
        ASSERT_NE(target, std::end(targets)) << name << " names no target";
        EXPECT_NO_THROW(target->make()->run(readWholeFile(file.path()).value())) << name;
    }
}

class FuzzTarget : public testing::TestWithParam<NamedTarget> {};

// The seeds are made by playing, so a change to the game can break the making of them.
TEST_P(FuzzTarget, MakesSeedsThatItPlaysWithNoFinding) {
    const auto target = GetParam().make();
    const std::vector<std::string> seeds = target->seeds();
    ASSERT_FALSE(seeds.empty());
    for (std::size_t i = 0; i < seeds.size(); i += 10) EXPECT_NO_THROW(target->run(seeds[i])) << seeds[i];
}

INSTANTIATE_TEST_SUITE_P(All, FuzzTarget, testing::ValuesIn(targets),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace orb::fuzz
