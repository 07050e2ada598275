/*
 * Feeds tutorial scripts to GuideUtil and checks the steps that come out, the ones it refuses, and
 * the packaged script against the rules of a match. GuideUtil keeps the script between calls:
 * readText() stores it, and guideMax() and generateGuideData() then read from it, so readText()
 * has to come first. A script that cannot be played shows as a GuideScriptError from
 * generateGuideData(), which firstStep() lets through.
 */
#include "battle/tutorial/guide_util.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/tutorial/guide_manager.hpp"
#include "engine/assets.hpp"

namespace orb {
namespace {

using testing::ElementsAre;

// Entries are x_y_colour_effect: a plain green ball at (0, 0) and an orange one with the vertical
// effect at (1, 0).
const std::string twoBalls = "board_1 = 0_0_2_0,1_0_3_1\n";

// Each script must replace the one before it entirely. A board left over from an earlier call
// would let the case without a board succeed.
GuideBoardData firstStep(const std::string& script) {
    GuideUtil::readText(script);
    return GuideUtil::generateGuideData(1);
}

TEST(GuideScript, ReadsEveryKeyOfAStep) {
    // The board line behind the slashes must be skipped, or the ball at (5, 5) would turn up.
    // Blanks and a plus sign within a number's part are accepted, so " +1 _ 2" is (1, 2).
    const auto step = firstStep(twoBalls +
                                "// board_1 = 5_5_0_0\n"
                                "guide_move_1 = 0_0_1_1_0\n"
                                "guide_dis_1 = 0_0, +1 _ 2\n"
                                "guide_spe_1 = 1_2_4_3\n"
                                "guide_speEff_1 = 1_0_2\n");
    // The script has no guide_max, so this is the default.
    EXPECT_EQ(GuideUtil::guideMax(), 7);
    EXPECT_THAT(step.cells,
                ElementsAre(Cell{0, 0, BallColor::green}, Cell{1, 0, BallColor::orange, SpecialEffect::vertical}));
    EXPECT_EQ(step.moveData->dir, Swipe::Right);
    EXPECT_EQ(step.moveData->partner(), (CellCoordinate{1, 0}));
    EXPECT_THAT(step.disData.disCells, ElementsAre(CellCoordinate{0, 0}, CellCoordinate{1, 2}));
    EXPECT_THAT(step.disData.speCells, ElementsAre(Cell{1, 2, BallColor::purple, SpecialEffect::bomb}));
    EXPECT_EQ(step.disData.speEff->eff, 2);
    EXPECT_FALSE(step.itemData);
}

TEST(GuideScript, AnItemHasATargetOnlyWithThreeParts) {
    // With one or two parts the target falls back to (0, 0), so the 1 in "1001_1" is not taken for
    // an x. Only "1001_1_0" gives (1, 0).
    for (const auto& [entry, x] : {std::pair{"1001", 0}, {"1001_1", 0}, {"1001_1_0", 1}}) {
        const auto step = firstStep(twoBalls + "guide_dis_1 =\nguide_item_1 = " + entry);
        EXPECT_EQ(step.itemData->target(), (CellCoordinate{x, 0})) << entry;
        EXPECT_TRUE(step.disData.disCells.empty());
    }
}

TEST(GuideScript, ReadsAKeyWithABlankValueAsLeftOut) {
    const auto step = firstStep("guide_max = \n" + twoBalls +
                                "guide_move_1 = 0_0_1_1_0\n"
                                "guide_dis_1 = \n"
                                "guide_spe_1 =  \n"
                                "guide_speEff_1 = \n"
                                "guide_item_1 = \n");
    EXPECT_EQ(GuideUtil::guideMax(), 7);
    EXPECT_EQ(step.moveData->partner(), (CellCoordinate{1, 0}));
    EXPECT_TRUE(step.disData.disCells.empty());
    EXPECT_TRUE(step.disData.speCells.empty());
    EXPECT_FALSE(step.disData.speEff);
    EXPECT_FALSE(step.itemData);
}

TEST(GuideScript, RefusesAStepThatIsMalformedOrCannotBeFinished) {
    // The board cases carry an item so that they do have something to do. The later ones start
    // from a valid board: direction 3 does not lead from (0, 0) to its partner (1, 0), and 4 is no
    // direction at all.
    const struct {
        const char* what;
        std::string script;
    } cases[] = {
        {"no board", "guide_item_1 = 1"},
        {"a blank board", "board_1 = \nguide_item_1 = 1"},
        {"a short entry", "board_1 = 0_0_2\nguide_item_1 = 1"},
        {"a word", "board_1 = 0_0_red_0\nguide_item_1 = 1"},
        {"a ball off the board", "board_1 = 7_0_2_0\nguide_item_1 = 1"},
        {"nothing to do", twoBalls},
        {"no ball to swap with", twoBalls + "guide_move_1 = 0_0_2_0_1"},
        {"a swipe away from the partner", twoBalls + "guide_move_1 = 0_0_3_1_0"},
        {"no such direction", twoBalls + "guide_move_1 = 0_0_4_1_0"},
        {"no ball to hit", twoBalls + "guide_item_1 = 1002_3_3"},
    };
    for (const auto& c : cases) EXPECT_THROW(firstStep(c.script), GuideScriptError) << c.what;
}

// Returns the cells that belong to a row or column of at least three equal colours, each once even
// if it lies in both. A missing cell reads as box, so the board passed in must hold no box balls,
// which would match the empty space around them.
std::vector<CellCoordinate> cellsInLines(const std::vector<Cell>& cells) {
    const auto colorAt = [&](int x, int y) {
        const auto found = std::ranges::find(cells, CellCoordinate{x, y}, &Cell::coordinate);
        return found == cells.end() ? BallColor::box : found->color;
    };
    std::vector<CellCoordinate> inLines;
    for (const Cell& c : cells) {
        const auto same = [&](int dx, int dy) { return colorAt(c.x + dx, c.y + dy) == c.color; };
        // A cell can be in the middle of three, at the start or at the end. For x = 2 in a line
        // from 2 to 4, the neighbours at +1 and +2 match.
        const auto lined = [&](int dx, int dy) {
            return (same(dx, dy) && (same(-dx, -dy) || same(2 * dx, 2 * dy))) ||
                   (same(-dx, -dy) && same(-2 * dx, -2 * dy));
        };
        if (lined(1, 0) || lined(0, 1)) inLines.push_back(c.coordinate());
    }
    return inLines;
}

TEST(GuideScript, ThePackagedOneTeachesOnlyWhatARealMatchDoes) {
    GuideUtil::readText(Assets().text("tutorial/guide.txt")->text);
    for (int id = 1; id <= GuideUtil::guideMax(); ++id) {
        SCOPED_TRACE(id);
        auto step = GuideUtil::generateGuideData(id);
        ASSERT_EQ(step.cells.size(), 49u);
        EXPECT_TRUE(cellsInLines(step.cells).empty());
        if (step.itemData) continue;

        // Only the colours trade places, so both balls can still be found by coordinate. The
        // results of find() are used without a check because generateGuideData() refuses a move
        // whose partner has no ball.
        std::swap(std::ranges::find(step.cells, step.moveData->key(), &Cell::coordinate)->color,
                  std::ranges::find(step.cells, step.moveData->partner(), &Cell::coordinate)->color);
        const auto line = cellsInLines(step.cells);
        EXPECT_GE(line.size(), 3u);
        EXPECT_THAT(step.disData.disCells, testing::IsSupersetOf(line));
        // More cells may go than the line itself only if the step has a special effect to take
        // them.
        EXPECT_EQ(step.disData.disCells.size() > line.size(), step.disData.speEff.has_value());
        // A line of three makes no special; a longer one makes exactly one.
        EXPECT_EQ(step.disData.speCells.size(), line.size() > 3 ? 1u : 0u);
    }
}

TEST(GuideSwipe, NeedsEnoughTravelAndCountsADiagonalAsVertical) {
    // The travel is judged by axis and not by length: (0.25, 0.25) is about 0.35 long and yet no
    // swipe, while 0.31 along one axis is. With (-1, 0.9) the longer axis wins.
    const struct {
        Vec2 axes;
        std::optional<Swipe> swipe;
    } cases[] = {
        {{0.25f, 0.25f}, {}}, {{0.31f, 0}, Swipe::Right}, {{-1, 0.9f}, Swipe::Left},
        {{1, 1}, Swipe::Up},  {{1, -1}, Swipe::Down},
    };
    for (const auto& c : cases) EXPECT_EQ(swipeOf(c.axes), c.swipe) << c.axes.x << ", " << c.axes.y;
}

}  // namespace
}  // namespace orb
