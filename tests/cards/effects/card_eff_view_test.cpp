/*
 * Plays card effects in a running client and checks what then appears: which nodes, where, in
 * which colour, with which sounds and for how long. A test calls start(), sets off an effect
 * directly through effects() or a whole result through use(), lets time pass with drive and then
 * looks at the nodes on show. Several tests run one effect straight after another, because effects
 * share nodes such as the banner upAni, and a timer left over from the first would disturb the
 * second.
 */
#include "cards/effects/staggered_effects.hpp"
#include "cards/effects/world_effects.hpp"
#include "cards/playback/skill_playback.hpp"
#include "cards/scripted_skill.hpp"
#include "devserver/rules/robot.hpp"

namespace orb {
namespace {

using enum BallColor;
using testing::SizeIs;
using CardEffects = ScriptedSkill;

TEST_F(CardEffects, StarsWaitForTheirCueFlyToTheirCellsAndAreUsedAgain) {
    start();
    std::vector<Node*> first;
    for (int time = 0; time < 2; ++time) {
        effects().showStar({{0, 0}, {6, 5}});
        EXPECT_THAT(secondsUntil([] { return !shown("starEff").empty(); }), Lasts(1.6));
        drive.wait(0.65);
        // By now the stars have reached their cells: (6,5) lies at ((6 - 3) * 100, (3 - 5) * 100)
        // = (300, -200).
        const auto stars = shown("starEff");
        ASSERT_THAT(stars, SizeIs(2));
        EXPECT_EQ(stars[1]->position, Vec2(300, -200));
        // The first pass records the nodes, and the second must show the very same ones, which
        // proves reuse instead of new stars.
        if (time == 0) first = stars;
        EXPECT_EQ(stars, first);
        EXPECT_THAT(secondsUntil([] { return effects().idle(); }), Lasts(0.75));
    }
    EXPECT_THAT(sounds, ElementsAre("card-01", "card-01"));
}

TEST_F(CardEffects, JudgementsBeamsWaitForTheLastSword) {
    start();
    effects().preShowJudge();
    drive.wait(2);
    // Two seconds have passed, but the banner stands still at about 1.07 s of its animation,
    // waiting for the target to be chosen.
    const float held = skeleton("upAni").time();
    EXPECT_NEAR(held, 1.0667, 0.02);

    using enum JudgementData::Type;
    EXPECT_FLOAT_EQ(effects().showJudge({{Row, 1, 0, 4}, {Column, 6, 2, 4}}), 3.44f);
    drive.wait(1.1);
    EXPECT_GT(skeleton("upAni").time(), held + 1) << "the held banner runs on";
    const auto swords = shown("judgementEff");
    // One sword for each cell: five for x = 0 to 4 in the row and three for y = 2 to 4 in the
    // column. They come alternately from the left and the right.
    ASSERT_THAT(swords, SizeIs(8));
    EXPECT_LT(swords[0]->position.x, 0);
    EXPECT_GT(swords[1]->position.x, 0);

    // The 1.1 s already waited are added back. In the sum, 0.56 is the delay of the eighth sword,
    // 7 * 0.08 s after the first.
    EXPECT_THAT(1.1 + secondsUntil([] { return shown("judgementEff").size() > 8; }), Lasts(1 + 0.56 + 0.8));
    EXPECT_THAT(shown("judgementEff"), SizeIs(24));
    EXPECT_THAT(sounds, ElementsAre("card-12-1", "card-12-2"));
}

TEST_F(CardEffects, AimingFasterThanTheHoldDoesNotFreezeJudgementsBanner) {
    start();
    effects().preShowJudge();
    drive.wait(0.5);
    // This comes at 0.5 s, before the hold at about 1.07 s. The pending hold has to be dropped, or
    // the banner would stop there instead of reaching 0.5 + 2 = 2.5 s.
    effects().showJudge({{JudgementData::Type::Row, 1, 0, 4}});
    drive.wait(2);
    EXPECT_NEAR(skeleton("upAni").time(), 2.5, 0.02);
}

TEST_F(CardEffects, CancelledAimingDoesNotFreezeTheNextBanner) {
    start();
    effects().preShowJudge();
    drive.wait(0.5);
    // Giving up the aim must also cancel the pending hold, since the strength card plays its
    // banner on the same upAni node.
    effects().hideShowJudge();
    EXPECT_TRUE(effects().idle());
    effects().showStrength();
    drive.wait(2);
    EXPECT_NEAR(skeleton("upAni").time(), 2, 0.02);
}

// The Chalice and the Wheel keep their banners up for longer than their playback, and the next card comes at once. Each
// layer then shows for the next card's time, or not at all where the next card has none of its own.
TEST_F(CardEffects, EachCardShowsOnlyItsOwnLayersForItsOwnTimeWhateverCameBefore) {
    const std::vector<mapMove> ring{{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 0, 0}};
    const std::vector<std::string> layers{"upAni", "upBgAni", "bgObj"};
    const struct {
        const char* what;
        UsePropResp earlier, next;
        std::vector<std::string> earlierLayers;
        std::vector<double> shown;  // for each of `layers`
    } cases[] = {
        {"the strength, with no background layer, after the chalice",
         {.propId = CardId::Chalice, .theChaliceResp = TheChalice{{paint(1, 0, green)}, {}, {paint(2, 0, green)}}},
         {.propId = CardId::Strength},
         {"upAni", "upBgAni", "bgObj"},
         {CardEffView::strengthHideTime, 0, CardEffView::strengthHideTime}},
        {"the world, with no backdrop, after the wheel",
         {.propId = CardId::Wheel, .theWheelOfFortune = TheWheelOfFortune{{{ring}}}},
         {.propId = CardId::World},
         {"upAni", "bgObj"},
         {WorldEffect::hideTime, 0, 0}},
        {"the world, with no background layer, after the chalice",
         {.propId = CardId::Chalice, .theChaliceResp = TheChalice{{paint(1, 0, green)}}},
         {.propId = CardId::World},
         {"upAni", "upBgAni", "bgObj"},
         {WorldEffect::hideTime, 0, 0}},
        {"the hanged man, with no banner, after the chalice",
         {.propId = CardId::Chalice, .theChaliceResp = TheChalice{{paint(1, 0, green)}}},
         {.propId = CardId::Hangedman},
         {"upAni", "upBgAni", "bgObj"},
         {0, HangedmanEffect::delayTime + HangedmanEffect::hideTime,
          HangedmanEffect::delayTime + HangedmanEffect::hideTime}},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        use(c.earlier);
        // Returns once the playback is over, while the earlier card's layers are still up. The
        // loop below confirms that, as otherwise the case would test nothing.
        secondsOfPlayback();
        for (const std::string& layer : layers) {
            EXPECT_EQ(drive.visible(layer), std::ranges::count(c.earlierLayers, layer) == 1) << layer;
        }
        use(c.next);
        const double from = Time::now();
        // -1 marks a layer that is still showing. One that is hidden at the first look gets a time
        // near 0, which is what the cases expect for a layer the next card doesn't have.
        std::vector<double> shown(layers.size(), -1);
        drive.untilTrue("every layer to go", [&] {
            for (std::size_t i = 0; i < layers.size(); ++i) {
                if (shown[i] < 0 && !drive.visible(layers[i])) shown[i] = Time::now() - from;
            }
            return std::ranges::count(shown, -1.0) == 0;
        });
        for (std::size_t i = 0; i < layers.size(); ++i) EXPECT_THAT(shown[i], Lasts(c.shown[i])) << layers[i];
    }
}

TEST_F(CardEffects, OnePigAndOneFountainServeEachColumn) {
    start();
    // Five balls in columns 4, 2, 4, 0 and 2 make three pigs, one for each distinct column, but
    // five hangedmanEff nodes, one for each ball.
    use({.propId = CardId::Hangedman, .battleSteps = {{.disappearCells = {{4, 1}, {2, 6}, {4, 0}, {0, 3}, {2, 5}}}}});
    drive.wait(1.8);
    EXPECT_THAT(shown("hangedPig"), SizeIs(3));
    EXPECT_THAT(shown("hangedmanEff"), SizeIs(5));
    EXPECT_TRUE(drive.visible("bgObj") && !drive.visible("upAni"));
    secondsOfPlayback();

    // Columns 1 and 3 are the only ones here, so four changed balls share two fountains.
    use({.propId = CardId::Chalice,
         .theChaliceResp =
             TheChalice{{paint(1, 0, green), paint(3, 2, purple), paint(1, 4, green), paint(1, 5, green)}}});
    drive.wait(2.6);
    EXPECT_THAT(shown("chaliceLine"), SizeIs(2));
}

TEST_F(CardEffects, EachBallTakesItsNewColourAsTheChalicesBeamReachesIt) {
    start();
    CardEffView::Balls balls;
    // Listed from the bottom row to the top, the order in which the rising beam should reach them.
    for (const int y : {6, 3, 0}) {
        balls.push_back(view().board().GetBall(2, y));
        balls.back()->setChaliceData(purple);
    }
    effects().showChaliceEff(balls);
    const Node& beam = *shown("chaliceLine").at(0);
    std::vector<int> turned;
    for (int frame = 0; frame < 70; ++frame) {
        drive.wait(1.0 / 60);
        for (const GameBall* ball : balls) {
            // Each ball is looked at only in the first frame in which it is purple, since the beam
            // moves on afterwards.
            if (ball->gridType() != purple || std::ranges::count(turned, ball->y()) > 0) continue;
            turned.push_back(ball->y());
            EXPECT_NEAR(beam.worldPosition().y, ball->node().worldPosition().y, 20) << "row " << ball->y();
        }
    }
    EXPECT_THAT(turned, ElementsAre(6, 3, 0));
}

TEST_F(CardEffects, TheSecondMoverSeesTheirOwnColourAsBlue) {
    // Set before start(), so that the client enters the match as the second mover. Red and blue
    // then trade places: the red tower cell plays lan_idle and the blue stroke guangban_red.
    found.red = false;
    start();
    effects().showTower({}, {{0, 0, red}});
    effects().showArt({{0, 1, 0, 1, blue}});
    drive.wait(1.3);
    EXPECT_EQ(skeleton("towerEff/ani").animation(), "lan_idle");
    EXPECT_EQ(skeleton("artEff/ani").animation(), "guangban_red");

    use({.propId = CardId::Leangle, .theWands = {{{{1, 0, 2, 2}}}}});
    drive.until("leangUpBg");
    EXPECT_EQ(skeleton("leangUpBg").animation(), "light_blue");
}

TEST_F(CardEffects, TheArtRayNeverSwingsAwayFromTheBoard) {
    start();
    effects().showArt({{1, 2, 6, 2, green}, {3, 4, 0, 4, orange}, {2, 5, 2, 1, purple}});
    int framesSeen = 0;
    for (int frame = 0; frame < 180; ++frame) {
        drive.wait(1.0 / 60);
        for (const Node* tip : shown("pt")) {
            EXPECT_TRUE(Rect::around(Vec2(0), Vec2(640)).contains(tip->worldPosition())) << "frame " << frame;
            // Counts the tips that were checked, so that the test can't pass merely because no ray
            // was ever on show.
            ++framesSeen;
        }
    }
    EXPECT_GE(framesSeen, 90);
}

// A banner's timed hiding, a cue or a tween that survived would show in the seconds that follow.
TEST_F(CardEffects, AMatchThatEndsInTheMiddleOfACardLeavesNothingBehind) {
    start();
    for (int id = CardId::Star; id <= CardId::World; ++id) {
        // A real game with a fixed seed supplies a full result for each card, with targets that
        // are valid on its board.
        rules::Game game({.seed = 1, .loadouts = {{{.card = id}, {}}}, .startEnergy = 8});
        // Copied before the skill is used, because the view must start from the board as it was
        // before the result.
        const std::vector<Cell> dealtCells = game.board().cells();
        const UsePropResp result = game.useSkill(id, rules::bestTargets(game, id).value());
        for (const double moment : {0.7, 2.1, 3.3}) {
            SCOPED_TRACE(fmt::format("card {} after {} s", id, moment));
            view().initBoardData(dealtCells, 2, 3, 30'000);
            view().replay().run(orb::playSkill(view(), result, false));
            drive.wait(moment);
            view().ExitGame();
            EXPECT_TRUE(effects().idle());

            // A second match on the same view. The emperor's effect uses the shared banner and has
            // one sound of its own, so a leftover hold, hide or cue would show up against it.
            view().initBoardData(dealtCells, 2, 3, 30'000);
            sounds.clear();
            effects().showEmperorEff();
            // The long wait after the earliest exit gives late leftovers time to appear; the other
            // two moments make do with one second.
            drive.wait(moment < 1 ? 10 : 1);
            EXPECT_TRUE(drive.visible("upAni") && skeleton("upAni").timeScale == 1);
            effects().hideAni();
            EXPECT_TRUE(effects().idle());
            EXPECT_EQ(drive::cellsOnShow().size(), 49u);
            EXPECT_THAT(sounds, ElementsAre("card-11"));
        }
    }
}

TEST_F(CardEffects, AClientThatRestartsInTheMiddleOfACardPlaysOnCleanly) {
    start();
    use({.propId = CardId::Devil, .triggerPoint = {{3, 3}, {3, 4}}});
    // The two linked cells make a show of 5.6 + 0.8 * 1 = 6.4 s, so the restart falls in the
    // middle of it.
    drive.wait(3.3);
    session->relaunchClient();
    drive.until("GuestBtn");
    drive.tap("GuestBtn");
    drive.until("main");
    drive.wait(5);
    EXPECT_TRUE(effects().idle());
}

}  // namespace
}  // namespace orb
