/*
 * Plays the clearing effects on a real board and measures them in frames, sixty to the second.
 * Three things are checked throughout: when balls vanish, whether this fits the wait that the
 * replay grants the wave, and whether each effect object goes back to its pool. ClearEffects
 * supplies hand-made specials and the questions whether a cell is empty and how long recovery
 * takes. Some expected counts are sums of stages, so a changed animation time shows up here.
 */
#include <gmock/gmock.h>

#include "battle/board/game_util.hpp"
#include "battle/effects/effects_test.hpp"

namespace orb {
namespace {

using GameUtil::countBallPos;
using testing::ElementsAre;

class ClearEffects : public EffectsTest {
protected:
    // The special sits at 3, 3 unless told otherwise; the listed cells are its targets.
    static SpecialDisappear fired(SpecialEffect kind, std::vector<Cell> cleared, CellCoordinate at = {3, 3}) {
        return {{at.x, at.y, BallColor::green, kind}, std::move(cleared)};
    }
    static bool gone(int x, int y) { return !view().board().GetBall(x, y); }

    int framesUntilRecovered() {
        return framesUntil([] { return clears().allRecovered(); });
    }
};

TEST_F(ClearEffects, EachSpecialRemovesItsTargetsTogetherAtItsTimeWithinTheWavesWait) {
    const auto data = fired(SpecialEffect::ordinary, {plain(0, 0), plain(6, 5)});
    // `frames` is the exact frame of removal and `wait` the time after which the replay moves on.
    // The blade's 0.8335 s is just over 50 frames, so it strikes on the 51st.
    const struct {
        const char* what;
        std::function<void()> show;
        int frames;
        float wait;
    } cases[] = {
        {"rocket, 0.733 + 0.6 s", [&] { clears().showRocketEffect(data); }, 44 + 36, RemoveWaitTime::rocketTime},
        {"blade, 0.8335 s", [&] { clears().showBaldeEffect(data); }, 51, RemoveWaitTime::baldeTime},
        {"cowboy, 0.633 s", [&] { clears().showCowBoyClearEffect(data); }, 38, RemoveWaitTime::cowboyTime},
        {"world, 1.1 s", [&] { clears().showWorldEffect(data, {}); }, 66, RemoveWaitTime::worldTime},
        {"garren, 1.8 s", [&] { clears().showGarrenEffect(data, {}); }, 108, RemoveWaitTime::garrenTime},
    };
    // The second round takes its objects from the pools.
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            // The previous case has removed two balls, so each one starts from a full board.
            fillBoard();
            c.show();
            const int frames = framesUntil([] { return gone(0, 0); });
            EXPECT_EQ(frames, c.frames);
            EXPECT_LE(frames, std::ceil(c.wait * 60));
            // No frame has passed since 0, 0 went, so this shows that both targets vanish
            // together; 1, 0 was no target and must stay.
            EXPECT_TRUE(gone(6, 5));
            EXPECT_FALSE(gone(1, 0));
            EXPECT_LT(framesUntilRecovered(), 60);
        }
    }
}

TEST_F(ClearEffects, AnArrowTakesATenthOfASecondForEachCellToTheEdge) {
    // The wait is 0.3 s plus 0.1 s for each cell still ahead: from column 6 there are none to the
    // right and six to the left, which gives 0.9 s. A column of 9000 counts as the last one.
    const struct {
        SpecialEffect arrow;
        CellCoordinate at;
        float wait;
    } cases[] = {
        {SpecialEffect::arrowRight, {6, 2}, 0.3f},   {SpecialEffect::arrowLeft, {6, 2}, 0.9f},
        {SpecialEffect::arrowUp, {2, 0}, 0.3f},      {SpecialEffect::arrowDown, {2, 0}, 0.9f},
        {SpecialEffect::arrowLeft, {9000, 2}, 0.9f},
    };
    for (const auto& c : cases) {
        RemoveBallData wave;
        // The effect reports its length by writing waitTime into the wave it is given.
        clears().showArrowClearEffect(fired(c.arrow, {}, c.at), wave);
        EXPECT_NEAR(wave.waitTime, c.wait, 1e-5);
        EXPECT_EQ(framesUntilRecovered(), std::lround(c.wait * 60));
    }
}

TEST_F(ClearEffects, AnArrowRemovesPlainBallsAsItPassesAndLeavesSpecialOnesToTheirOwnWave) {
    const Cell bomb{4, 3, BallColor::red, SpecialEffect::bomb};
    RemoveBallData wave;
    // The arrow flies from column 0 over 1, 4 and 6. Its wait is 0.3 + 6 * 0.1 = 0.9 s, and the
    // last ball has to be gone before that.
    clears().showArrowClearEffect(fired(SpecialEffect::arrowRight, {plain(6, 3), plain(1, 3), bomb}, {0, 3}), wave);
    const int first = framesUntil([] { return gone(1, 3); });
    EXPECT_GT(first, 12);
    EXPECT_FALSE(gone(6, 3));
    // The second count starts where the first ended, so the two are added.
    EXPECT_LT(first + framesUntil([] { return gone(6, 3); }), wave.waitTime * 60);
    framesUntilRecovered();
    // The bomb is listed as cleared and the arrow has passed it, yet it must still be there.
    EXPECT_FALSE(gone(4, 3));
}

TEST_F(ClearEffects, WorldMarksLeaveFromTheSwapOrElseFromTheBallAndSpareThoseCells) {
    const auto data = fired(SpecialEffect::ordinary, {plain(3, 3), plain(4, 3), plain(0, 0)});
    clears().showWorldEffect(data, {plain(3, 3), plain(4, 3)});
    // Three cells are cleared, but the two swapped ones get no mark, which leaves the one for 0,
    // 0.
    ASSERT_EQ(shown("WorldClearEffect").size(), 1u);
    // Read before a frame has passed, so the mark is still at its starting point, the second cell
    // of the swap.
    EXPECT_EQ(shown("WorldClearEffect")[0]->position, countBallPos({4, 3}));
    drive.wait(1.1);
    EXPECT_TRUE(gone(3, 3) && gone(4, 3) && gone(0, 0));

    clears().showWorldEffect(data, {});
    // Without a swap the special's own cell is the start and the only one spared, so two marks
    // leave.
    ASSERT_EQ(shown("WorldClearEffect").size(), 2u);
    EXPECT_EQ(shown("WorldClearEffect")[0]->position, countBallPos({3, 3}));
}

TEST_F(ClearEffects, ChestsKeepTheirSidesAndEveryOneReturns) {
    // The sides are factors of 190 units. Of two chests the one further left goes left, whichever
    // is listed first; in the same column the later one does. A third stays in the middle.
    const struct {
        std::vector<CellCoordinate> cells;
        std::vector<float> sides;
    } cases[] = {
        {{{1, 1}}, {0}},
        {{{2, 1}, {5, 1}}, {-1, 1}},
        {{{5, 1}, {2, 1}}, {1, -1}},
        {{{2, 1}, {2, 4}, {6, 6}}, {1, -1, 0}},
    };
    for (const auto& c : cases) {
        clears().showTreasureClearEffect(c.cells);
        const auto chests = shown("TreasureChest");
        ASSERT_EQ(chests.size(), c.cells.size());
        std::vector<Node*> inOrder;
        // The chests need not be shown in the order of the cells, so each is found by its starting
        // place before it moves.
        for (const auto cell : c.cells)
            inOrder.push_back(*std::ranges::find(chests, countBallPos(cell), &Node::position));
        drive.wait(1);
        for (std::size_t i = 0; i < inOrder.size(); ++i) EXPECT_NEAR(inOrder[i]->position.x, c.sides[i] * 190, 0.01);
        // The 60 frames are the second already waited. Together they make 163: 31 until the half
        // second has passed, then 132 for 2.2 s.
        EXPECT_EQ(60 + framesUntilRecovered(), 31 + 132) << "0.5 s and past zero, then 2.2 s";
    }
}

TEST(BurstCross, ListsTheInnerRingThenTheOuterWithoutWhatIsOffTheBoard) {
    using B = BurstData;
    // The third number is the ring, 0 for the neighbours and 1 for the cells two steps away. In a
    // corner only the right and lower arms remain.
    EXPECT_THAT(ClearEffView::GenerateBurstData(0, 0), ElementsAre(B{1, 0, 0}, B{0, 1, 0}, B{2, 0, 1}, B{0, 2, 1}));
    EXPECT_THAT(ClearEffView::GenerateBurstData(3, 3), ElementsAre(B{2, 3, 0}, B{4, 3, 0}, B{3, 2, 0}, B{3, 4, 0},
                                                                   B{1, 3, 1}, B{5, 3, 1}, B{3, 1, 1}, B{3, 5, 1}));
    EXPECT_TRUE(ClearEffView::GenerateBurstData(-4, 9).empty());
}

TEST_F(ClearEffects, TheBurstsRingsShowInTurnAndEndTogether) {
    const auto blasts = [] { return shown("ani", clears().node()).size(); };
    // In the corner each ring has two cells, so two blasts and then four are expected.
    clears().showBurstClearEffect(0, 0);
    EXPECT_EQ(framesUntil([&] { return blasts() == 2; }), 11);
    // framesUntil counts from its own call; the subtraction turns times since the start into
    // waits.
    EXPECT_EQ(framesUntil([&] { return blasts() == 4; }), 26 - 11);
    EXPECT_EQ(framesUntil([&] { return blasts() < 4; }), 41 - 26);
    EXPECT_TRUE(clears().allRecovered());
}

TEST_F(ClearEffects, ALineSpansItsRowOrColumnAndAnUnknownRowShowsNothing) {
    // An id without a row must not take anything from the pools either.
    clears().showClearEffect(99, {});
    EXPECT_TRUE(clears().allRecovered());
    for (const auto& [id, place] : {std::pair{0, Vec2(100, 200)}, {1, {100, 0}}, {2, {0, 200}}, {3, {100, 200}}}) {
        clears().showClearEffect(id, {100, 200});
        EXPECT_EQ(shown("ClearEffect").at(0)->position, place) << id;
        EXPECT_LT(framesUntilRecovered(), 45);
    }
}

TEST_F(ClearEffects, OnlyOneBallIsSelectedWhileTimedHighlightsEndByThemselves) {
    // Selecting the second ball moves the selection away from the first. The timed highlight on
    // the third exists beside it and ends after 1.8 * 60 = 108 frames.
    GameBall& second = *view().board().GetBall(1, 1);
    clears().showHightLightEff(*view().board().GetBall(0, 0));
    clears().showHightLightEff(second);
    clears().showHightLightEff(*view().board().GetBall(2, 2), 1.8f);
    EXPECT_EQ(framesUntil([] { return shown("HighlightEffect").size() < 2; }), 108);
    EXPECT_THAT(shown("HighlightEffect"), ElementsAre(second.node().children().front().get()));

    // The selected ball goes back to its pool before its highlight is hidden; hiding must still
    // work then.
    view().replay().recoverBall(&second);
    clears().hideHightLightEff();
    EXPECT_TRUE(shown("HighlightEffect").empty());
}

TEST_F(ClearEffects, EachExtraMoveBannerStaysItsFullSecond) {
    const auto banner = [] { return shown("extraMoveAni").size(); };
    clears().showExtraMove({});
    EXPECT_EQ(framesUntil([&] { return banner() == 0; }), 60);
    clears().showExtraMove({});
    drive.wait(0.5);
    // Shown half a second into the previous banner, whose end must not cut this one short.
    clears().showExtraMove({100, 0});
    EXPECT_EQ(framesUntil([&] { return banner() == 0; }), 60);
}

TEST_F(ClearEffects, WhatAMatchLeavesPlayingNeverTouchesTheNextBoard) {
    // Starts effects that still have removals ahead of them, so that the next board is laid while
    // they run.
    const auto data = fired(SpecialEffect::arrowUp, {plain(3, 0)});
    RemoveBallData wave;
    clears().showRocketEffect(data);
    clears().showBaldeEffect(data);
    clears().showCowBoyClearEffect(data);
    clears().showWorldEffect(data, {});
    clears().showGarrenEffect(data, {});
    clears().showArrowClearEffect(data, wave);
    clears().showHummerEff({1, 1});
    clears().showExtraMove({});
    drive.wait(0.1);

    fillBoard();
    // Asked without letting a frame pass: filling the board has to end the old effects at once.
    EXPECT_TRUE(clears().allRecovered());
    // Longer than the 1.8 s of the slowest special timed above, so a removal left over from before
    // would by now have taken a ball from the 7 by 7 board.
    drive.wait(3);
    EXPECT_EQ(view().board().balls().size(), 49u);
}

}  // namespace
}  // namespace orb
