#include "support/battle_test.hpp"

namespace orb {
namespace {

class WholeMatch : public BattleTest, public testing::WithParamInterface<int> {};

TEST_P(WholeMatch, IsPlayedToItsResultAsFirstAndAsSecondMover) {
    options.server.match.fieldRule = GetParam();
    options.server.match.rounds = 3;
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "moving first" : "moving second");
        options.server.match.playerFirst = first;
        options.server.match.seed = 2 * GetParam() + first;
        startMatch();
        EXPECT_EQ(match().selfOffensive(), first);
        playToResult();
        EXPECT_GE(played.size(), 12u);
        EXPECT_EQ(std::adjacent_find(played.begin(), played.end(), std::greater_equal()), played.end());
        drive.tap("ResultView/btnSure");
        EXPECT_FALSE(match().matchViewOpen());
    }
}

INSTANTIATE_TEST_SUITE_P(UnderEachFieldRule, WholeMatch, testing::Range(0, 12));

}  // namespace
}  // namespace orb
