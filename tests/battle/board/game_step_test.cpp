/*
 * Covers the board's rules that need no scene: how the cells and specials of a step are sorted
 * into waves, which swaps count as special, and how balls are named and placed. The wave tests
 * build steps by hand, convert them with GameCoreUtil and reduce the result to column numbers
 * through wavesOf. The rest are direct calls with known answers.
 */
#include <gmock/gmock.h>

#include "battle/board/ball_look.hpp"
#include "battle/board/game_core_util.hpp"
#include "battle/board/game_util.hpp"

namespace orb {
namespace {

using testing::ElementsAre;

// Everything lies in row 0, so a column alone identifies a cell in these tests.
SpecialDisappear special(int x, std::initializer_list<int> clears) {
    SpecialDisappear made{{.x = x, .specialEffects = SpecialEffect::bomb}};
    for (const int cleared : clears) made.specialDisappearCells.push_back({.x = cleared});
    return made;
}

// The columns of each wave's specials, and then of its frames plus 10.
std::vector<std::vector<int>> wavesOf(const GameStep& step) {
    // A wave with the special of column 0 and the frames of columns 0 and 1 reads {0, 10, 11}. A
    // wave without either still gives an empty list, so the number of waves is compared too.
    std::vector<std::vector<int>> waves;
    for (const DisStep& wave : step.disSteps) {
        auto& columns = waves.emplace_back();
        for (const auto& fired : wave.disSpes) columns.push_back(fired.specialCell.x);
        for (const Cell& frame : wave.disFrames) columns.push_back(10 + frame.x);
    }
    return waves;
}

TEST(Waves, PutEachSpecialAfterWhatClearedItsCell) {
    // In the chain, the match clears 0, special 0 clears 1, and special 1 clears 2 and once more
    // 0, which must not fire again. A cell matched twice also fires its special once, and the
    // order follows the matched cells, not the list of specials. A special that nothing reaches is
    // left out.
    const struct {
        const char* what;
        BattleSteps step;
        std::vector<std::vector<int>> waves;
    } cases[] = {
        {"nothing at all", {}, {{}}},
        {"only matched cells", {.disappearCells = {{0, 0}}}, {{}}},
        {"a chain, listed backwards",
         {.disappearCells = {{0, 0}}, .specialDisappears = {special(2, {}), special(1, {0, 2}), special(0, {1})}},
         {{0}, {1}, {2}}},
        {"two on matched cells, in the order of the cells",
         {.disappearCells = {{3, 0}, {3, 0}, {1, 0}}, .specialDisappears = {special(1, {}), special(3, {})}},
         {{3, 1}}},
        {"adjacent frames, and one that a special clears",
         {.disappearCells = {{0, 0}, {1, 0}},
          .specialDisappears = {special(0, {5})},
          .disappearFrames = {{.x = 0}, {.x = 1}, {.x = 5}}},
         {{0, 10, 11}, {15}}},
        {"one that nothing reaches",
         {.disappearCells = {{0, 0}}, .specialDisappears = {special(0, {1}), special(4, {})}},
         {{0}}},
    };
    for (const auto& c : cases) {
        const auto steps = GameCoreUtil::msgStepToGameStep({c.step});
        EXPECT_EQ(wavesOf(steps.at(0)), c.waves) << c.what;
        // The first wave carries the matched cells unchanged, duplicates included.
        EXPECT_EQ(steps[0].disSteps.front().grids, c.step.disappearCells) << c.what;
    }
}

// The swapped cells replace the matched ones as the start of the first step: 2 and 1 fire in the
// order of the swap, and 6 does not, although its cell is matched. The second, identical step
// starts from its match again.
TEST(Waves, OfTheFirstStepOnlyAreSetOffByASpecialSwap) {
    const BattleSteps step{.disappearCells = {{6, 0}},
                           .specialDisappears = {special(1, {}), special(2, {}), special(6, {})}};
    const auto steps = GameCoreUtil::msgStepToGameStep({step, step}, {{.x = 2}, {.x = 1}});
    EXPECT_THAT(wavesOf(steps[0]), ElementsAre(ElementsAre(2, 1)));
    EXPECT_EQ(steps[0].disSteps[0].grids, step.disappearCells);
    EXPECT_THAT(wavesOf(steps[1]), ElementsAre(ElementsAre(6)));
    // For an art step the start is a single cell, here column 1.
    EXPECT_THAT(wavesOf(GameCoreUtil::msgStepToArtStep({step}, {1, 0})[0]), ElementsAre(ElementsAre(1)));
}

TEST(SpecialSwap, NeedsAWorldBallOrTwoLiveSpecials) {
    // A world ball needs a partner that is neither a box nor another world. Among specials the
    // kind matters: bomb with garren counts, bomb with blade does not, and a frozen bomb spoils
    // the pair.
    const Cell plain, world{.color = BallColor::world}, box{.color = BallColor::box};
    const Cell bomb{.specialEffects = SpecialEffect::bomb}, garren{.specialEffects = SpecialEffect::garren};
    const Cell blade{.specialEffects = SpecialEffect::blade};
    const Cell frozenBomb{.specialEffects = SpecialEffect::bomb, .frozen = true};
    const struct {
        const char* what;
        Cell a, b;
        bool special;
    } cases[] = {
        {"world and plain", world, plain, true},  {"world and box", world, box, false},
        {"two worlds", world, world, false},      {"bomb and garren", bomb, garren, true},
        {"bomb and blade", bomb, blade, false},   {"bomb and plain", bomb, plain, false},
        {"frozen bomb", frozenBomb, bomb, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(checkIsSpecial(c.a, c.b), c.special) << c.what;
        // The order in which the two cells are passed must not matter.
        EXPECT_EQ(checkIsSpecial(c.b, c.a), c.special) << c.what;
    }
}

TEST(BallLook, ShowsEachPlayerHisOwnColourAsBlue) {
    EXPECT_EQ(ballSpriteName(drawnColor(BallColor::red, false)), "0_0");
    EXPECT_EQ(ballSpriteName(drawnColor(BallColor::blue, false)), "1_0");
    // The second argument turns the view round: red is then drawn with the picture that blue has
    // otherwise.
    EXPECT_EQ(ballSpriteName(drawnColor(BallColor::red, true)), "1_0");
    EXPECT_EQ(ballSpriteName(drawnColor(BallColor::green, false), {}, FieldEffects::greenLeaf), "2_0_1");
    // The special's picture wins over the leaf: the name ends in the special's number and has no
    // leaf suffix.
    EXPECT_EQ(ballSpriteName(BallColor::green, SpecialEffect::bomb, FieldEffects::greenLeaf), "2_3");
}

TEST(BoardGeometry, HasRowZeroAtTheTop) {
    // With 7 cells to a side they lie 100 apart, so the first is three steps left of and above the
    // centre. With 8 they lie 87.5 apart, and the last is 3.5 steps right and down: 306.25.
    EXPECT_EQ(GameUtil::countBallPos(0, 0, 7), Vec2(-300, 300));
    EXPECT_EQ(GameUtil::countBallPos(7, 7, 8), Vec2(306.25f, -306.25f));
    EXPECT_EQ(GameUtil::countBallPos(1, 1, 9), Vec2(0));
    // One cell beyond the outermost centre, which lies at 300.
    EXPECT_EQ(GameUtil::countBallBoundaryY(7, true), 400);
    EXPECT_EQ(GameUtil::countBallBoundaryX(7, false), 400);
    EXPECT_NEAR(GameUtil::countBallTime(-1, 6), 0.5458, 1e-4);
    EXPECT_EQ(GameUtil::countBallTime(5, 0), 0);
    EXPECT_NEAR(GameUtil::countRotation({0, 0}, {1, 0}, 2), 90, 1e-4);
}

}  // namespace
}  // namespace orb
