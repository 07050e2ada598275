// The desktop host's stand-ins for a rewarded video and a payment.
#include "framework/views/mask.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/sdk/sdk_manager.hpp"
#include "support/game_test.hpp"

namespace orb {
namespace {

class DesktopHostJourney : public GameTest {
protected:
    // Returns one second into the video, while it is still playing, so a test can close it, end
    // the session or let it run out. The second play below shows the range: no reward after 1
    // second, one after 2.1.
    void playVideo() {
        SDKManager::Instance()->PlayVideoAd(AdType::Task, owner, [this] { ++rewards; });
        drive.wait(1);
    }

    Object owner;
    int rewards = 0;
};

TEST_F(DesktopHostJourney, ThePlaceholderPaysOnlyIfItRunsToItsEnd) {
    enterLobby();
    playVideo();
    shot("advert");
    drive.tap("AdvertClose");
    drive.wait(3);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(Mask::Instance()->shown());

    playVideo();
    EXPECT_EQ(rewards, 0);
    drive.wait(1.1);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(drive.visible("AdvertPlaceholder") || Mask::Instance()->shown());
}

TEST_F(DesktopHostJourney, AVideoThatOutlastsARestartIsNotReportedToTheNewSession) {
    enterLobby();
    playVideo();
    // The session ends while the video is still playing, and the two seconds that follow take it
    // past its end in the restarted client.
    server().endSessions(player());
    drive.wait(2);
    EXPECT_EQ(rewards, 0);
    EXPECT_LE(DataManager::Instance()->ADCDTimes(), 0);
    enterLobby();
}

TEST_F(DesktopHostJourney, ADeviceIdThatCannotBeReadIsNotWrittenOver) {
    enterLobby();
    const auto playerOfNextLaunch = [this] {
        session->relaunchClient();
        enterLobby();
        return playerData().PlayerID;
    };
    const std::string first = playerData().PlayerID;
    // A link to a file that is away for one launch, as on a drive that is not mounted.
    std::filesystem::rename(options.dataDir / "device_id", folder / "away");
    // The target does not exist yet, so the link leads nowhere and the next launch plays as
    // someone else.
    std::filesystem::create_symlink(folder / "back", options.dataDir / "device_id");
    EXPECT_NE(playerOfNextLaunch(), first);

    // Puts the first file where the link points. The first player returns only if the launch in
    // between left the link itself in place.
    std::filesystem::rename(folder / "away", folder / "back");
    EXPECT_EQ(playerOfNextLaunch(), first);
}

TEST_F(DesktopHostJourney, AnOrderIsReportedOnlyIfThereIsAPayAddress) {
    for (const bool hasAddress : {false, true}) {
        // Copies hasAddress, because options keeps the function after this round of the loop.
        options.amendSettings = [=](Settings& settings) {
            if (!hasAddress) settings.host.payUrl.clear();
        };
        launch();
        enterLobby();
        const int before = playerData().detalInfo.money;
        SDKManager::Instance()->Pay("gold_1", "", "", 600);
        drive.wait(1);
        // One comparison serves both rounds: the money must not rise without an address and must
        // rise with one.
        EXPECT_EQ(playerData().detalInfo.money > before, hasAddress);
    }
}

}  // namespace
}  // namespace orb
