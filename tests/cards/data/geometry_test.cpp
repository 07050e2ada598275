/*
 * Checks the calculations that turn a skill's cells into the chains, segments, runs and hops that
 * its effects follow. The tests pass small hand-made coordinates and mostly compare the resulting
 * records field by field, so the order of the results counts as much as their contents. None of
 * them starts a match.
 */
#include <gmock/gmock.h>

#include "cards/data/chain_geometry.hpp"
#include "cards/data/line_geometry.hpp"
#include "cards/effects/wheel_effect.hpp"

namespace orb {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum BallColor;

TEST(DevilChain, LinksEachCellToItsFirstEarlierNeighbourOrStartsAnew) {
    using enum DevilData::Dir;
    // The fourth field is the step. (2,4) follows (2,3) at step 1, while (5,5) touches neither and
    // starts anew at step 2, after the chain before it.
    EXPECT_THAT(GenerateDevilData({{2, 3}, {2, 4}, {5, 5}}),
                ElementsAre(FieldsAre(2, 3, First, 0, _), FieldsAre(2, 4, Below, 1, _), FieldsAre(5, 5, First, 2, _)));
    // (3,2) touches both (2,2) and (3,3); (1,3) comes late but belongs to the first step.
    EXPECT_THAT(GenerateDevilData({{2, 3}, {2, 2}, {3, 3}, {3, 2}, {1, 3}}),
                ElementsAre(FieldsAre(2, 3, First, 0, _), FieldsAre(2, 2, Above, 1, _), FieldsAre(3, 3, Right, 1, _),
                            FieldsAre(1, 3, Left, 1, _), FieldsAre(3, 2, Right, 2, _)));
}

TEST(HierophantChain, ACellThatTouchesOnlyALaterOneIsNotLinked) {
    const auto to = [](int x, int y) { return SourceCellAndChangeCellAfterUseProp{{x, y}, {x, y, green}}; };
    // (2,0) touches only (1,0), which is listed after it, so it stays at step 0. (1,0) and (1,1)
    // hang on the red cells (0,0) and (0,1) at step 1, and their last two fields name that source
    // cell.
    EXPECT_THAT(
        GenerateHierophantData({{0, 0, red}, {0, 1, red}}, {to(2, 0), to(1, 0), to(1, 1)}),
        ElementsAre(FieldsAre(0, 0, 0, red, 0, 0), FieldsAre(0, 1, 0, red, 0, 0), FieldsAre(2, 0, 0, green, 0, 0),
                    FieldsAre(1, 0, 1, green, 0, 0), FieldsAre(1, 1, 1, green, 0, 1)));
}

TEST(FoolSnake, ComesInFromTheLeftTurnsAtCornersAndLeavesToTheRight) {
    const auto snake = [](std::vector<Cell> path) { return generateFoolData({.greedySnake = std::move(path)}); };
    EXPECT_THAT(snake({{3, 1}}), ElementsAre(FieldsAre(-1, 1, 3, 1, false, 0), FieldsAre(3, 1, 4, 1, true, 1)));
    // The three cells of row 2 merge into one stretch of two steps. The last stretch goes right to
    // (2,1) even though the snake was heading left, because the way out doesn't depend on the
    // direction of travel.
    const auto bent = snake({{0, 2}, {1, 2}, {2, 2}, {2, 1}, {1, 1}});
    ASSERT_THAT(bent, ElementsAre(FieldsAre(-1, 2, 0, 2, false, 0), FieldsAre(0, 2, 2, 2, false, 1),
                                  FieldsAre(2, 2, 2, 1, false, 2), FieldsAre(2, 1, 1, 1, false, 3),
                                  FieldsAre(1, 1, 2, 1, true, 4)));
    EXPECT_EQ(bent[1].getCount(), 2);
    EXPECT_EQ(bent[2].getDir(), FoolData::Dir::Up);
    EXPECT_EQ(bent[3].getDir(), FoolData::Dir::Left);
    EXPECT_THAT(snake({}), IsEmpty());
}

TEST(JudgementRuns, SpanTheirGapsWithRowsFirst) {
    using enum JudgementData::Type;
    const auto runs = GenerateJudgementData({.xEqualsList = {{4, 6}, {4, 5}}, .yEqualsList = {{0, 5}, {3, 2}, {1, 2}}});
    // Row 2 holds only x = 1 and x = 3, yet its run covers 1 to 3. The ends are sorted, so column
    // 4 runs from 5 to 6 although 6 was given first.
    ASSERT_THAT(runs, ElementsAre(FieldsAre(Row, 2, 1, 3), FieldsAre(Row, 5, 0, 0), FieldsAre(Column, 4, 5, 6)));
    // Cells are 100 apart around the centre cell (3,3) of a board of seven, with y pointing up:
    // (4,5) becomes (100, -200).
    EXPECT_THAT(runs[2].GetEffPos(7), ElementsAre(Vec2(100, -200), Vec2(100, -300)));
}

TEST(TowerLines, JoinEachTowerToTheNextOfItsRowThenOfItsColumn) {
    std::vector<Cell> cells{{1, 5}, {6, 1}, {4, 1}, {1, 1}, {3, 3}};
    const auto lines = GenerateTowerData(cells);
    const auto line = [](CellCoordinate a, CellCoordinate b) { return FieldsAre(a, b); };
    // Towers are joined in order of position, not of input: row 1 gives 1 to 4 and 4 to 6, never 1
    // to 6. (3,3) shares no row or column with another and gets no line.
    ASSERT_THAT(lines, ElementsAre(line({1, 1}, {4, 1}), line({4, 1}, {6, 1}), line({1, 1}, {1, 5})));
    // The scale is the length in cells times the factor: 3 * 1 here, and 4 * 0.5 = 2 for the
    // column.
    EXPECT_EQ(lines[0].GetScale(1), 3);
    EXPECT_EQ(lines[2].GetScale(0.5f), 2);
}

TEST(EmpressRuns, TakeTheCellsOfTheirEndColumnAndSkipBadTexts) {
    // "1_99999999999" doesn't fit an int and "0_70" ends off a board of width 7, so both are
    // dropped, while the extra part of "3_2_9" is ignored. That run takes both cells of column 2,
    // which leaves none for "1_2", though the run itself is kept.
    const auto runs =
        GenerateMepressData({"", "3", "a_2", "1_", "1_2x", "1_99999999999", "0_70", "3_2_9", "1_2", "3_4"},
                            {{{}, {2, 0}}, {{}, {2, 1}}, {{}, {4, 0}}, {{}, {6, 0}}}, 7);
    EXPECT_THAT(runs, ElementsAre(FieldsAre(3, 2, SizeIs(2)), FieldsAre(1, 2, IsEmpty()), FieldsAre(3, 4, SizeIs(1))));
}

TEST(MoonHops, AreThreeColumnsAndThenTwo) {
    // Indexed by target column: for 6 the hops land on 3, 5 and 6, the last one being cut short at
    // the target.
    const std::vector<int> hops[] = {{}, {1}, {2}, {3}, {3, 4}, {3, 5}, {3, 5, 6}};
    for (int dstX = 0; dstX < 7; ++dstX) {
        MoonMoveData move{.dstX = dstX};
        move.freshRightStep();
        EXPECT_EQ(move.steps, hops[dstX]) << dstX;
    }
}

TEST(ArtStroke, TheMiddleColumnBelongsToBothSides) {
    EXPECT_TRUE((ArtData{1, 0, 3, 0}.isSameSide(7)));
    EXPECT_TRUE((ArtData{6, 0, 3, 0}.isSameSide(7)));
    EXPECT_FALSE((ArtData{2, 0, 4, 0}.isSameSide(7)));
}

TEST(Wheel, TurnsTheWayOfItsRingWhereverTheListStarts) {
    std::vector<mapMove> clockwise{{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 0, 0}};
    std::vector<mapMove> counter{{1, 0, 0, 0}, {0, 0, 0, 1}, {0, 1, 1, 1}, {1, 1, 1, 0}};
    for (int start = 0; start < 4; ++start) {
        EXPECT_TRUE(WheelEffect::checkClockwise(clockwise)) << start;
        EXPECT_FALSE(WheelEffect::checkClockwise(counter)) << start;
        // Moving the first move to the end keeps the ring closed, so the four passes try each move
        // as the start of the list.
        for (auto* ring : {&clockwise, &counter}) std::ranges::rotate(*ring, ring->begin() + 1);
    }
}

}  // namespace
}  // namespace orb
