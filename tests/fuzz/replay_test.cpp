// Replays, through each target, the inputs in cases/ that once did harm.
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

class FuzzTarget : public testing::TestWithParam<NamedTarget> {};

TEST_P(FuzzTarget, SurvivesWhatOnceBrokeIt) {
    const auto target = GetParam().make();
    const std::string prefix = std::string(GetParam().name) + "-";
    for (const auto& file : std::filesystem::directory_iterator(ORB_FUZZ_CASES)) {
        if (!file.path().filename().string().starts_with(prefix)) continue;
        EXPECT_NO_THROW(target->run(readWholeFile(file.path()).value())) << file.path().filename();
    }
}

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
