// Results that the stand-in server never sends.
#include "cards/scripted_skill.hpp"

namespace orb {
namespace {

using enum BallColor;
using Wheels = std::vector<std::vector<mapMove>>;
using UnusualResults = ScriptedSkill;

// A closed ring of four moves: each starts where the one before it ends, and the last returns to
// (0,0).
const std::vector<mapMove> ring{{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 0, 0}};

TEST_F(UnusualResults, OneThatHoldsNothingButItsIdEndsOnce) {
    start();
    // These ids lie just outside the two ranges added below, so unknown ids are tried along with
    // the known ones.
    std::vector<int> ids{0, 29, 1011};
    for (int id = 1; id <= 28; ++id) ids.push_back(id);
    for (int id = 1001; id <= 1010; ++id) ids.push_back(id);
    for (const int id : ids) {
        played.clear();
        use({.propId = id});
        EXPECT_LT(secondsOfPlayback(), 7.5) << id;
        EXPECT_LT(secondsUntil([] { return effects().idle(); }), 5) << id;
        EXPECT_EQ(played.size(), 1u) << id;
    }
}

TEST_F(UnusualResults, WhatCannotBeShownIsLoggedAndTheCascadeIsStillPlayed) {
    // Fits an int, but the distance from -far to far is 4,000,000,000 and does not. A loop over
    // each cell of such a run would also far outlast the time limits below.
    constexpr int far = 2'000'000'000;
    // The first move sends a ball to (1,0) and the second starts from that same cell, so the two
    // claims overlap.
    const std::vector<Change> twice{{{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}};
    std::vector<Change> planets;
    for (int x = 0; x < 7; ++x) planets.push_back(paint(x, 3, world));
    const struct {
        const char* what;
        UsePropResp result;
    } cases[] = {
        {"no trigger point", {.propId = CardId::Justice}},
        {"no place for the bomb", {.propId = CardId::Bomb}},
        {"an empty chain", {.propId = CardId::Devil}},
        {"no towers", {.propId = CardId::Tower}},
        {"no chalice", {.propId = CardId::Chalice}},
        {"no strokes", {.propId = CardId::Art}},
        {"no ball to light", {.propId = CardId::Art, .arts = Arts{.steps = {{}}}}},
        {"no bombs", {.propId = CardId::Aeon}},
        {"no blades", {.propId = CardId::Blade}},
        {"no runs", {.propId = CardId::Judgement}},
        {"an empty snake", {.propId = CardId::Fool, .theFool = TheFool{}}},
        {"an empty wand", {.propId = CardId::Leangle, .theWands = {{}}}},
        {"a bad run text", {.propId = CardId::Mepress, .theQueen = {"left_right"}}},
        {"half a swap", {.propId = CardId::Exchange, .changeCells = {{1, 1}}}},
        {"a swap off the board", {.propId = CardId::Exchange, .changeCells = {{1, 1}, {1, far}}}},
        {"a ball already in flight", {.propId = CardId::Owl, .sourceCellAndChangeCellAfterUseProps = twice}},
        {"an open wheel", {.propId = CardId::Wheel, .theWheelOfFortune = {{Wheels{{ring[0], ring[1]}, {}}}}}},
        {"seven planets", {.propId = CardId::World, .sourceCellAndChangeCellAfterUseProps = planets}},
        {"an endless run", {.propId = CardId::Judgement, .Judgement = {{{{0, -far}, {0, far}}}}}},
        {"an endless stroke", {.propId = CardId::Art, .arts = Arts{.artPoints = {{{0, 0}, {far, 0}}}}}},
        {"an endless push", {.propId = CardId::Moon, .sourceCellAndChangeCellAfterUseProps = {{{0, 0}, {far, 0}}}}},
        {"an endless snake", {.propId = CardId::Fool, .theFool = TheFool{.greedySnake = {{0, 0}, {far, 0}}}}},
        {"a distant chariot", {.propId = CardId::Chariot, .chariots = {{{far, 0}, "left"}}}},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The search at the end of the case starts here, so a message logged by an earlier case
        // can't satisfy it.
        const std::size_t logged = log.errors().size();
        // Refers to the ball that the added cascade removes. The handle has to be empty
        // afterwards, which shows that the cascade ran in spite of the bad result.
        const Handle<GameBall> cleared = view().board().GetBall(6, 0);
        UsePropResp result = c.result;
        // Each case gets the same one-step cascade, which clears (6,0) and refills it, so the
        // board is back to 49 balls when the replay ends.
        result.battleSteps = {{.disappearCells = {{6, 0}}, .addCells = {dealt(6, 0)}}};
        played.clear();
        afterReplay = [] { EXPECT_EQ(view().board().balls().size(), 49u); };

        use(result);
        EXPECT_LT(secondsOfPlayback(), 8);
        EXPECT_LT(secondsUntil([] { return effects().idle(); }), 5);
        EXPECT_FALSE(cleared);
        EXPECT_EQ(played.size(), 1u);
        EXPECT_NE(log.errors().find("Card playback", logged), std::string::npos);
    }
}

TEST_F(UnusualResults, CellsWithoutABallAreSkipped) {
    start();
    const std::vector<Change> changes{{{2, 2, red}, {3, 2, green}}};
    for (const int id :
         {CardId::Moon, CardId::Emperor, CardId::Hierophant, CardId::Wheel, CardId::Chalice, CardId::Leangle,
          CardId::Strength, CardId::Garren, CardId::Blade, CardId::Aeon, CardId::World, CardId::Owl}) {
        // Cleared anew for each id, so that every lookup of a ball fails, whatever the previous
        // result did to the board.
        view().board().clear();
        played.clear();
        // All the fields are filled at once, so each skill in the list finds its own data and goes
        // on to look for balls that aren't there.
        use({.propId = id,
             .sourceCellAndChangeCellAfterUseProps = changes,
             .battleSteps = {{.disappearCells = {{2, 2}}}},
             .theChaliceResp = TheChalice{changes},
             .theWands = {{ring}},
             .theWheelOfFortune = {{Wheels{ring}}},
             .triggerPoint = {{2, 2}},
             .theBlade = TheBlade{{{2, 2}}}});
        EXPECT_LT(secondsOfPlayback(), 8) << id;
        EXPECT_EQ(played.size(), 1u) << id;
    }
}

TEST_F(UnusualResults, PartsThatAreAbsentTakeNoTime) {
    const Cell bomb{.x = 1, .specialEffects = SpecialEffect::bomb};
    // One stroke takes 1.865 + 0.5 = 2.365 s. The light comes on top of that, which is why the two
    // art cases differ by 3.1 + 0.25 s.
    const Arts lit{.steps = {{.specialDisappears = {{bomb}}}}, .artPoints = {{{1, 1}, {6, 1}}}};
    // The wheel case has an empty pass between two full ones and still takes only 0.5 + 2 * 1.15 =
    // 2.8 s. Likewise, the chalice lasts exactly one second longer when a new board follows.
    const struct {
        const char* what;
        UsePropResp result;
        double seconds;
    } cases[] = {
        {"an unknown id", {.propId = 77}, 0},
        {"a moon that pushes nothing", {.propId = CardId::Moon}, 2},
        {"two passes of wheels",
         {.propId = CardId::Wheel, .theWheelOfFortune = {{Wheels{ring}, {}, Wheels{ring}}}},
         2.8},
        {"judgement without a swap", {.propId = CardId::Judgement, .Judgement = {{{{2, 2}}}}}, 2.88},
        {"art without a light", {.propId = CardId::Art, .arts = Arts{.artPoints = lit.artPoints}}, 2.365},
        {"art with a light", {.propId = CardId::Art, .arts = lit}, 2.365 + 3.1 + 0.25},
        {"a chalice that changes nothing", {.propId = CardId::Chalice, .theChaliceResp = TheChalice{}}, 5.634},
        {"a chalice and a shuffle", {.propId = CardId::Chalice, .board = ring, .theChaliceResp = TheChalice{}}, 6.634},
        {"aeon without a cascade", {.propId = CardId::Aeon, .eternalInfo = EternalInfo{{bomb}}}, 4.867},
        {"late blades after an item", {.propId = CardId::Trigger, .theBlade = TheBlade{{}, {bomb}}}, 2.4},
        {"none after the rocket", {.propId = CardId::ChangeRocket, .theBlade = TheBlade{{}, {bomb}}}, 0.5},
    };
    start();
    for (const auto& c : cases) {
        // No fresh start between the cases, so each result is played in the view that the one
        // before it has left.
        use(c.result);
        EXPECT_THAT(secondsOfPlayback(), Lasts(c.seconds, 3)) << c.what;
    }
}

// As when the result comes from the backlog, after the aiming has been given up.
TEST_F(UnusualResults, AnOwnJudgementThatWasNotPreviewedStillShowsItsSwapAndBanner) {
    start();
    use({.propId = CardId::Judgement, .changeCells = {dealt(1, 1), dealt(2, 1)}, .Judgement = Judgement{}});
    // Early in the show, (1,1) already displays the colour dealt to (2,1): the swap is made here
    // although no preview did it beforehand.
    drive.wait(0.3);
    EXPECT_EQ(onShow(1, 1).color, dealt(2, 1).color);
    EXPECT_TRUE(drive.visible("upAni"));
}

TEST_F(UnusualResults, APerkWithNoShowOfItsOwnComesFromItsOwnersSlotToTheBallItStrikes) {
    found.red = false;
    start();
    use({.propId = CardId::Arrow, .battleSteps = {{.disappearCells = {{5, 6}}}}});
    // The board is centred with cells 100 apart, so its top edge is at y = 350 and the effect
    // starts above it.
    EXPECT_GT(drive.get("perkEff").position.y, 350);
    drive.wait(0.9);
    // The flight has ended on (5,6), the cell that the cascade clears.
    EXPECT_EQ(drive.get("perkEff").position, GameUtil::countBallPos({5, 6}));
    secondsOfPlayback();
    EXPECT_TRUE(effects().idle());
}

TEST_F(UnusualResults, OnlyItemsOtherThanTheRocketMayShowTheExtraMove) {
    start();
    for (const auto& [id, leftNum, may] : {std::tuple{CardId::Trigger, 1, true},
                                           {CardId::Trigger, 2, false},
                                           {CardId::ChangeRocket, 1, false},
                                           {CardId::Shuffle, 1, false},
                                           {CardId::Star, 1, false}}) {
        view().leftNum = leftNum;
        // Starts from the opposite of the expected value, so that the result has to set the flag
        // on or off itself; a value left from the previous case can't pass.
        view().canExtraMove = !may;
        use({.propId = id});
        EXPECT_EQ(view().canExtraMove, may) << id;
        // Lets this result finish before the next one is sent.
        secondsOfPlayback();
    }
}

}  // namespace
}  // namespace orb
