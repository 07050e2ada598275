/*
 * Calls the field overlays and the round banner directly and counts frames until their nodes
 * appear, move or vanish, at 60 frames a second. The overlay tests start a rule on a freshly
 * filled board, then feed the shared field manager cleared cells and new cell lists. The field
 * update test instead sends whole results through a scripted match and measures how long the
 * playback is held up.
 */
#include "battle/board/game_util.hpp"
#include "battle/effects/effects_test.hpp"
#include "battle/effects/round_tip.hpp"
#include "battle/match/game_mgr.hpp"
#include "battle/scripted_match.hpp"
#include "engine/skeleton/skeleton.hpp"

namespace orb {
namespace {

class FieldOverlays : public EffectsTest {
protected:
    // Fills the board anew, so that one test can run several rules in a row. The field type is a
    // static of GameMgr and stays set until the next call.
    static void startRule(FieldType field, std::vector<FieldCellInfo> cells, std::optional<HighLightInfo> high = {}) {
        fillBoard();
        GameMgr::fieldID = field;
        fields().setData(std::move(cells), high);
        fields().initField();
    }

    // removeField() reports its delay by writing it into the wave, so each call passes a new one
    // and reads waitTime back.
    static float clearFrames(const std::vector<Cell>& cells) {
        RemoveBallData wave;
        fields().removeField(cells, wave);
        return wave.waitTime;
    }

    // The first turn opens with the round banner.
    int framesUntilFirstTurn() {
        return framesUntil([] { return !shown("RoundTip").empty(); });
    }

    const std::vector<FieldCellInfo> twoCells{{plain(1, 1), 9}, {plain(5, 2), 9}};
    const HighLightInfo green{BallColor::green, 2};
};

// What delays the turn is not the rule alone: a highlight does so even under flashFrame, while
// frozenFrame does not even with cells.
TEST_F(FieldOverlays, OnlyARuleWithSomethingToShowDelaysTheFirstTurn) {
    const struct {
        FieldType field;
        std::vector<FieldCellInfo> cells;
        std::optional<HighLightInfo> high;
        int frames;
    } cases[] = {
        {FieldType::flashFrame, twoCells, {}, 60},       {FieldType::burstFrame, twoCells, {}, 60},
        {FieldType::highlightElement, {}, green, 60},    {FieldType::flashFrame, {}, green, 60},
        {FieldType::highlightElement, twoCells, {}, 60}, {FieldType::dynamicBorder, {}, {}, 0},
        {FieldType::frozenFrame, twoCells, {}, 0},
    };
    for (const auto& c : cases) {
        startRule(c.field, c.cells, c.high);
        EXPECT_EQ(framesUntilFirstTurn(), c.frames) << static_cast<int>(c.field);
        // The banner must have left before the next rule starts, or framesUntilFirstTurn() would
        // find it at once and return 0.
        drive.wait(2);
    }
}

// The wait that a removal asks for and the time that its frame takes to leave are separate: the
// dynamic border asks for 0.667 s, which is 40 frames, but is gone only after 60.
TEST_F(FieldOverlays, AFrameLeavesInItsTimeAndOneListedOnItsCellMeanwhileStays) {
    const struct {
        FieldType field;
        const char* name;
        float wait;
        int frames;
    } cases[] = {
        {FieldType::dynamicBorder, "DynamicBorder", 0.667f, 60},
        {FieldType::highEnergyFrame, "HighEnergyFrame", 0.5f, 30},
        {FieldType::burstFrame, "BurstFrame", 0.7f, 41},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startRule(c.field, twoCells);
        EXPECT_EQ(framesUntil([&] { return shown(c.name).size() == 2; }), 30);
        fields().changeField(twoCells, {});
        EXPECT_EQ(shown(c.name).size(), 2u) << "no second frame on a cell";

        view().canExtraMove = true;
        EXPECT_FLOAT_EQ(clearFrames({plain(6, 6)}), c.wait) << "the wait holds without a frame too";
        EXPECT_TRUE(view().canExtraMove);
        clearFrames({plain(1, 1)});
        EXPECT_EQ(view().canExtraMove, c.field != FieldType::dynamicBorder);
        EXPECT_EQ(shown("BurstEffect").size(), c.field == FieldType::burstFrame ? 6u : 0u);
        EXPECT_EQ(framesUntil([&] { return shown(c.name).size() == 1; }), c.frames);

        // The second frame starts to leave, and its cell is listed again 0.2 s (12 frames) later,
        // before even the quickest frame, at 30, is gone. Two seconds on, one frame must still be
        // there, so the end of the old animation may not take it away.
        clearFrames({plain(5, 2)});
        drive.wait(0.2);
        fields().changeField({twoCells[1]}, {});
        drive.wait(2);
        ASSERT_EQ(shown(c.name).size(), 1u);
        EXPECT_EQ(shown(c.name)[0]->position, GameUtil::countBallPos({5, 2}));
        EXPECT_EQ(shown(c.name)[0]->parent()->name(), c.field == FieldType::burstFrame ? "upField" : "bottomField");
        if (c.field == FieldType::highEnergyFrame) {
            ASSERT_EQ(shown("HighEnergyLabel").size(), 1u);
            EXPECT_EQ(shown("HighEnergyLabel")[0]->parent()->name(), "upField") << "its label above the balls";
        }

        fields().initHide();
        EXPECT_TRUE(fields().allRecovered());
        EXPECT_TRUE(shown("HighEnergyLabel").empty());
    }
}

TEST_F(FieldOverlays, TheFlashFramePaysOutItsScoreThenStartsFromSixAndCountsUp) {
    startRule(FieldType::flashFrame, twoCells);
    drive.wait(1);
    EXPECT_EQ(drive.text("falshEff/scoreTxt"), "9");

    EXPECT_FLOAT_EQ(clearFrames({plain(1, 1), plain(2, 1), plain(3, 1)}), 0.667f);
    EXPECT_EQ(drive.text("falshEff/addTxt"), "+9");
    EXPECT_EQ(framesUntil([&] { return drive.visible("falshEff/scoreTxt"); }), 41);
    EXPECT_EQ(drive.text("falshEff/scoreTxt"), "6");
    EXPECT_FALSE(drive.visible("falshEff/addTxt"));

    // The frame needs 30 frames to reach the new cell, and its count, which stood at 6, arrives at
    // 1500 another 12 frames later.
    fields().changeField({{plain(4, 4), 1500}}, {});
    EXPECT_EQ(framesUntil([&] { return drive.get("falshEff").position == GameUtil::countBallPos({4, 4}); }), 30);
    EXPECT_EQ(framesUntil([&] { return drive.text("falshEff/scoreTxt") == "1,500"; }), 12);
}

TEST_F(FieldOverlays, TheHighlightMovesToTheNewColourAndOutlivesAResultWithoutOne) {
    const auto highlighted = [](int x, int y) {
        return !shown("highlightEff", view().board().GetBall(x, y)->node()).empty();
    };
    startRule(FieldType::highlightElement, {}, green);
    drive.wait(1);
    EXPECT_TRUE(highlighted(2, 0));
    EXPECT_FLOAT_EQ(clearFrames({plain(2, 0)}), RemoveWaitTime::normalTime);

    // The second update carries cells but no highlight and must leave purple in place: (4, 0) has
    // colour 4 and stays lit, (2, 0) has colour 2 and no longer is.
    fields().changeField({}, HighLightInfo{BallColor::purple, 3});
    fields().changeField(twoCells, {});
    EXPECT_FALSE(highlighted(2, 0));
    EXPECT_TRUE(highlighted(4, 0));
    EXPECT_EQ(fields().highInfo()->highLightScore, 3);
}

TEST_F(FieldOverlays, IceBreaksInASecondAndItsBallStays) {
    GameBall& ball = *view().board().GetBall(3, 3);
    ball.changeData({.x = 3, .y = 3, .frozen = true});
    // The clearing of the neighbour (3, 2) starts the break. The frozen flag drops only when the
    // 60 frames are over, and the cell keeps the same GameBall object.
    ball.playFrozenEff({plain(3, 2)});
    EXPECT_EQ(framesUntil([&] { return !ball.data().frozen; }), 60);
    EXPECT_EQ(shown("GameBall").size(), 48u);
    EXPECT_EQ(view().board().GetBall(3, 3), &ball);
}

using FieldUpdate = ScriptedMatch;

TEST_F(FieldUpdate, HoldsUpTheEndOfAResultOnlyForTheFlashFrameAndPurpleCells) {
    const struct {
        FieldType field;
        bool listed;
        double pause;
    } cases[] = {
        {FieldType::flashFrame, true, 1},          {FieldType::flashFrame, false, 0},
        {FieldType::purpleSpecialCell, true, 0.3}, {FieldType::orangeCowboy, true, 0},
        {FieldType::burstFrame, true, 0},          {FieldType::greenLeaves, true, 0},
    };
    start();
    for (const auto& c : cases) {
        GameMgr::fieldID = c.field;
        BattleResp result = idleMove();
        if (c.listed) result.fieldCellInfoList = {{dealt(2, 2), 5}};
        played.clear();
        send(result);
        EXPECT_THAT(secondsOfPlayback(), Lasts(c.pause, 2)) << static_cast<int>(c.field);
        drive.wait(1.5);
        EXPECT_EQ(played.size(), 1u);
    }
}

using RoundBanner = EffectsTest;

TEST_F(RoundBanner, TellsANewRoundFromATurnPassing) {
    auto& tip = view().node().spawn<RoundTip>("tip");
    const Skeleton& banner = *tip.node().find("ani")->get<Skeleton>();
    // The order of the rows matters, because the banner remembers the last round that it showed:
    // round 1 is announced once, and its second turn gets the plain clip. Round 3 of 3 is the
    // final one; the last row, with draw set, gets the final banner although round 3 is no longer
    // new.
    const struct {
        int round;
        bool mine, draw;
        const char* clip;
        float seconds;
    } calls[] = {
        {1, true, false, "yourturn_round1", 1},        {1, false, false, "opponent'sturn", 1},
        {2, false, false, "opponent'sturn_round2", 1}, {2, true, false, "yourturn", 1},
        {3, false, false, "finalround_ot", 1.5f},      {3, true, true, "finalround_yt", 1.5f},
    };
    for (const auto& c : calls) {
        EXPECT_EQ(tip.showRound(c.round, 3, c.mine, c.draw), c.seconds) << c.clip;
        EXPECT_EQ(banner.animation(), c.clip);
        EXPECT_EQ(framesUntil([&] { return !tip.activeSelf(); }), c.seconds * 60) << c.clip;
    }
    // Round 3 was the last one shown, so without the reset the next call would count as a turn
    // passing within it.
    tip.reset();
    tip.showRound(3, 5, true, false);
    EXPECT_EQ(banner.animation(), "yourturn_round3") << "a new match forgets the last one's round";
}

}  // namespace
}  // namespace orb
