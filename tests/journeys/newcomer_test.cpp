// A newcomer's first session and his return, with the pointer alone. The server is only read, never edited.
#include "support/battle_test.hpp"
#include "support/play_tutorial.hpp"

namespace orb {
namespace {

class Newcomer : public BattleTest {
protected:
    Newcomer() { options.amendSettings = nullptr; }

    void logIn() {
        drive.until("GuestBtn");
        drive.tap("GuestBtn");
        drive.until("MainPageView");
    }

    // Lets what the tap opens come to rest.
    void tap(std::string_view name) {
        drive.tap(name);
        drive.wait(0.6);
    }

    // From the tap that starts the search to the lobby, once the gains have flown into the top bar.
    void playMatchWith(std::string_view button, int cardId) {
        const int goldBefore = player().detail.money;
        watchBoard();
        drive.tap(button);
        drive.until("GameCoreView");
        EXPECT_EQ(room().game().player(*room().seatOf(player())).card, cardId);
        playToResult();

        drive.wait(3);
        drive.tap("ResultView/btnSure");
        drive.until("BattleEndRoot", 3);
        drive.wait(0.6);
        shot("journey_gains");
        drive.untilGone("BattleEndRoot");
        drive.wait(1.5);
        EXPECT_GT(player().detail.money, goldBefore);
        expectTopBarCurrent();
    }

    void expectTopBarCurrent() {
        EXPECT_EQ(drive.text("TopBar/txtMoney"), std::to_string(player().detail.money));
        EXPECT_EQ(drive.text("TopBar/txtScore"), std::to_string(player().detail.seasonInfo.currentCupCount));
    }
};

TEST_F(Newcomer, LearnsPlaysBuysAndFindsItAllAgainAfterARestart) {
    launch();
    logIn();
    playTutorial(drive);
    drive.wait(1);

    tap("BtnNormalGame");
    playMatchWith("card_star/PlayBtn", CardId::Star);

    tap("BtnNormalGame");
    const int gold = player().detail.money;
    tap("card_devil/AddBtn");
    tap("BuyRoot/BuyBtn");
    drive.until("card_devil/PlayBtn", 2);
    EXPECT_EQ(drive.text("card_devil/numTxt"), "5");
    EXPECT_LT(std::stoi(drive.text("ui_card/txtMoney")), gold);

    tap("perk1Btn");
    tap("perk_bomb/btn");
    playMatchWith("card_devil/PlayBtn", CardId::Devil);
    const std::string before = writeRecord(player().detail);

    session->stopServer();
    session->startServer();
    session->relaunchClient();
    logIn();
    drive.wait(2);
    EXPECT_FALSE(drive.visible("GuideManager"));
    EXPECT_EQ(writeRecord(player().detail), before);
    EXPECT_EQ(player().career.matches, 2);
    expectTopBarCurrent();

    tap("BtnNormalGame");
    shot("journey_return");
    EXPECT_EQ(drive.text("card_devil/numTxt"), "4");
    EXPECT_EQ(drive.text("perk1Btn/numTxt1"), "3");
}

}  // namespace
}  // namespace orb
