/*
 * Plays the tutorial in a whole client, either as a newcomer meets it after the login or with a
 * short script that startWith() puts in its place. nextTutorialStep() gives the step to be played,
 * or null after the last, and playTutorialStep() does what it asks. Between the two a test can try
 * wrong input and learn from waiting() whether the step still stands.
 */
#include <gmock/gmock.h>

#include "online/playerdata/data_manager.hpp"
#include "support/game_test.hpp"
#include "support/play_tutorial.hpp"

namespace orb {
namespace {

using GameUtil::countBallPos;
using testing::HasSubstr;

class Tutorial : public GameTest {
protected:
    void logInAsNewcomer() {
        launch();
        drive.until("GuestBtn");
        drive.tap("GuestBtn");
        drive.until("GuideManager");
    }

    // Replaces the scene's tutorial with one that plays this script.
    void startWith(const std::string& script) {
        enterLobby();
        // Fetched before destroy(), because the parent is reached through the old manager. The
        // frame that follows separates the end of the old one from the start of the new.
        Node& parent = *GuideManager::Instance()->node().parent();
        GuideManager::Instance()->node().destroy();
        session->frame();
        // A tutorial that was once begun does not come back, so the client's flag is cleared
        // before the new manager is spawned.
        playerData().detalInfo.guidanceCheckpoints = false;
        parent.spawn<GuideManager>("GuideManager", script);
    }

    static bool waiting() { return GuideManager::Instance()->waitingStep(); }

    // Goes after a key such as board_1. An entry is x_y_colour_effect, so this is a square of four
    // balls with colour 0 at (0, 0) and (1, 1).
    const std::string board = " = 0_0_0_0,1_0_2_0,1_1_0_0,0_1_3_0\n";
    // Direction 1 is right: (0, 0) changes places with (1, 0), which brings its colour 0 above the
    // other one. The list of cells to clear ends with (5, 5), where the board has no ball.
    const std::string swapStep = "board_1" + board + "guide_move_1 = 0_0_1_1_0\nguide_dis_1 = 1_0,1_1,5_5\n";
};

TEST_F(Tutorial, ANewcomerPlaysItsSevenStepsOnceAndItLeavesNothingBehind) {
    logInAsNewcomer();
    int steps = 0;
    while (const GuideBoardData* step = nextTutorialStep(drive)) {
        shot(fmt::format("tutorial_{}", ++steps));
        EXPECT_TRUE(player().detail.guidanceCheckpoints) << "the server is told at the start";
        // Looked at before the step is played, so the effects of the step before must be gone by
        // now.
        EXPECT_TRUE(drive.get("GuideManager/effContent").children().empty());
        playTutorialStep(drive, *step);
    }
    EXPECT_EQ(steps, 7);
    EXPECT_THAT(log.text(), HasSubstr("Guide End"));
    EXPECT_TRUE(GuideManager::Instance()->node().find("effContent")->children().empty());
}

TEST_F(Tutorial, DoesNotComeBackAfterQuittingHalfWay) {
    logInAsNewcomer();
    // One step is enough, since the server is told when the tutorial starts and not when it ends.
    playTutorialStep(drive, *nextTutorialStep(drive));
    session->relaunchClient();
    drive.untilTrue("the login page or the lobby", [&] { return drive.visible("GuestBtn") || drive.visible("main"); });
    if (drive.visible("GuestBtn")) drive.tap("GuestBtn");
    drive.until("main");
    EXPECT_FALSE(drive.visible("GuideManager"));
}

TEST_F(Tutorial, OnlyTheShownSwipeCounts) {
    startWith("guide_max = 1\n" + swapStep);
    const GuideBoardData& step = *nextTutorialStep(drive);
    drive.drag(countBallPos({0, 1}), countBallPos({1, 1}));
    EXPECT_TRUE(waiting()) << "another ball";
    drive.drag(countBallPos({0, 0}), countBallPos({0, 1}));
    EXPECT_TRUE(waiting()) << "another direction";
    // The tap presses and releases the right ball. The swipe that follows has the right direction
    // but starts elsewhere, and must not be credited to that press.
    drive.tapAt(countBallPos({0, 0}));
    drive.drag(countBallPos({3, 3}), countBallPos({4, 3}));
    EXPECT_TRUE(waiting()) << "released before the swipe";
    drive.wait(4.5);
    EXPECT_TRUE(drive.visible("GuideManager/hand"));

    playTutorialStep(drive, step);
    EXPECT_FALSE(drive.visible("GuideManager/hand"));
}

TEST_F(Tutorial, BlueBallsFillTheEnergyWhenTheyArriveAndTheLastStepEndsTwoSecondsAfterItsClear) {
    startWith("guide_max = 1\n" + swapStep);
    playTutorialStep(drive, *nextTutorialStep(drive));
    drive.until("AddEnergyEff");
    // The balls arrive about 1 second after the effect appears: the text is unchanged at 0.95 and
    // full at 1.05. The tutorial is still there at 1.95 and gone at 2.05.
    drive.wait(0.95);
    EXPECT_EQ(drive.text("GuideManager/energyTxt"), "0/3");
    drive.wait(0.1);
    EXPECT_EQ(drive.text("GuideManager/energyTxt"), "3/3");
    drive.wait(0.9);
    EXPECT_TRUE(drive.visible("GuideManager"));
    drive.wait(0.1);
    EXPECT_FALSE(drive.visible("GuideManager"));
}

TEST_F(Tutorial, TheHammerIsPickedUpFirstAndHitsOnlyItsTarget) {
    // The item entry names the item, 1002, and then its target, (1, 1).
    startWith("guide_max = 1\nboard_1" + board + "guide_item_1 = 1002_1_1\n");
    nextTutorialStep(drive);
    drive.tapAt(countBallPos({1, 1}));
    EXPECT_TRUE(waiting());
    drive.tap("GuideManager/btnHummer");
    drive.tapAt(countBallPos({0, 0}));
    EXPECT_TRUE(waiting());
    drive.tapAt(countBallPos({1, 1}));
    EXPECT_FALSE(waiting());
    EXPECT_TRUE(drive.visible("GuideManager/hummerEff"));
}

TEST_F(Tutorial, AMalformedStepIsLoggedAndClosesIt) {
    // Step 1 is complete and can be played, step 2 has only a board, and step 3 is not in the
    // script, so the tutorial must close before it gets there.
    startWith("guide_max = 3\n" + swapStep + "board_2" + board);
    playTutorial(drive);
    EXPECT_FALSE(drive.visible("GuideManager"));
    EXPECT_THAT(log.errors(), HasSubstr("step 2: it has neither a move nor an item"));
}

}  // namespace
}  // namespace orb
