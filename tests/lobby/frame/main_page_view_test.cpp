/*
 * Drives the lobby's frame around the pages: the top bar's counters, the settings drawer, finished
 * orders, the testers' command panel, the hero page's tabs and the store review mode. Input comes
 * from taps, client events and server pushes, and the results are read from the screen, the audio
 * settings or the commands that the server receives. Options that change the settings are filled
 * in before the client starts, since they are meant to shape its launch.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.hpp"
#include "engine/ui/toggle.hpp"
#include "framework/events/event_def.hpp"
#include "framework/events/event_dispatcher.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/resources/audio_manager.hpp"
#include "lobby/frame/main_page_hero_view.hpp"
#include "lobby/lobby_test.hpp"
#include "online/requests/addresses.hpp"
#include "online/requests/lobby_records.hpp"
#include "support/play_tutorial.hpp"

namespace orb {
namespace {

using LobbyFrame = LobbyTest;

TEST_F(LobbyFrame, TheTopBarFollowsTheCurrentRecord) {
    enterLobby([](dev::Player& player) {
        player.detail.icon = "ui_tx_7";
        player.detail.money = 100;
    });
    const Image& head = *drive.get("btnHead/HeadIcon").get<Image>();
    EXPECT_EQ(head.sprite, AtlasManager::Instance()->GetSprite("ui_tx_7"));
    // The event alone changes the picture; the record still names ui_tx_7.
    EventDispatcher::instance().DispatchEvent(EventDef::Event_ChangeHame, {std::string("ui_tx_3")});
    EXPECT_EQ(head.sprite, AtlasManager::Instance()->GetSprite("ui_tx_3"));

    change([](DetailInfo& detail) {
        detail.money = 40;
        detail.seasonInfo.currentCupCount = 100;
    });
    EventDispatcher::instance().DispatchEvent(EventDef::Event_MainTopRefresh);
    // The cups climb evenly from 0 to 100 in about 1.5 seconds, so after 0.75 they stand near 50,
    // give or take a frame. The further 0.8 seconds carry both counters past the end.
    drive.wait(0.75);
    EXPECT_EQ(drive.text("TopBar/txtMoney"), "100") << "a falling count keeps its old value";
    EXPECT_NEAR(std::stoi(drive.text("txtScore")), 50, 2);
    drive.wait(0.8);
    EXPECT_EQ(drive.text("TopBar/txtMoney"), "40");
    EXPECT_EQ(drive.text("txtScore"), "100");

    // This is the largest 32-bit int. A counter that steps beyond it would overflow, and one that
    // goes through a float would round it to 2147483648.
    change([](DetailInfo& detail) { detail.money = detail.seasonInfo.currentCupCount = 2'147'483'647; });
    drive.wait(10);
    EXPECT_EQ(drive.text("TopBar/txtMoney"), "2147483647") << "even without the event";
    shot("lobby_long_numbers");

    drive.tap("btnAddMoney");
    EXPECT_EQ(pager().GetCurrentIndex(), MainPageController::shopPage);
}

TEST_F(LobbyFrame, TheDrawersSwitchesOutlastARestart) {
    enterLobby();
    EXPECT_FALSE(drive.visible("btnGm"));
    drive.tap("OutSettingBtn");
    drive.wait(0.4);
    drive.tap("MusicToggle");
    // The stored numbers run against the switches: 1 belongs to a toggle that is off and 0 to one
    // that is on, as the toggles show after the restart.
    EXPECT_EQ(AudioManager::Instance()->GetSoundInfo(), 1);
    EXPECT_EQ(AudioManager::Instance()->GetSoundEffectInfo(), 0);

    // Opened again while it is still closing, it stays open.
    drive.tap("OutSettingBtn");
    drive.tap("OutSettingBtn");
    drive.wait(1);
    EXPECT_TRUE(drive.visible("MusicToggle"));
    drive.tapAt({-250, -300});
    drive.untilGone("SettingObj", 1);

    // The client starts afresh here, so the switches can only come back from what was stored.
    session->relaunchClient();
    enterLobby();
    drive.tap("OutSettingBtn");
    EXPECT_FALSE(drive.get("MusicToggle").get<Toggle>()->isOn());
    EXPECT_TRUE(drive.get("EffectsToggle").get<Toggle>()->isOn());
}

TEST_F(LobbyFrame, ShowsAFinishedOrderOnce) {
    enterLobby();
    const CheckOrderResp order{{{"", "gold", {{ItemType::Gold, "gold", 600}}}}};
    // The address ends in the player's id, so the push is meant for this player alone.
    server().hub().push(TcpUrlConst::NotifySuccess + player().id, order);
    drive.until("GoldRoot", 2);
    drive.untilGone("GoldRoot", 3);
    // The order was pushed once; a pop-up that came back would end this wait early and fail the
    // test.
    EXPECT_THROW(drive.until("GoldRoot", 3), drive::DriveError);
}

TEST_F(LobbyFrame, EachGmButtonSendsItsCommandOnceAPress) {
    options.amendSettings = [](Settings& settings) { settings.testButtons = true; };
    enterLobby();
    drive.tap("btnGm");
    drive.wait(0.4);
    shot("lobby_gm");

    const std::pair<const char*, std::string> commands[] = {
        {"btnMoney", "tcp.addmoney"},         {"btnActiveScore", "tcp.addactivescore"},
        {"btnAllCard", "tcp.addallcard"},     {"btnDoubleTime", "tcp.adddoubletime"},
        {"btnStarCount", "tcp.addstarcount"}, {"btnAddCup", "tcp.addcupcount"}};
    std::vector<std::string> received;
    // The handlers hold references to received and to the strings in commands, so both must stay
    // alive while buttons are pressed.
    for (const auto& command : commands)
        server().hub().onCommand(command.second, [&](dev::Player&) { received.push_back(command.second); });
    for (const auto& [button, address] : commands) {
        drive.tap(button);
        drive.tap(button);
        drive.wait(0.1);
        // Two taps must give exactly two commands, neither swallowed nor doubled. The exchange
        // empties the list for the next button.
        EXPECT_THAT(std::exchange(received, {}), testing::ElementsAre(address, address));
    }

    drive.tap("btnHide");
    EXPECT_FALSE(drive.visible("gmPanel"));
}

TEST_F(LobbyFrame, TheHeroPageShowsOneTabAtATime) {
    enterLobby();
    auto& hero = views().node().spawn<MainPageHeroView>("Hero");
    drive.tap("perksTab");
    // Neither this index nor entering the page may move the choice away from the perks tab.
    hero.OnClickTopTab(2);
    hero.OnEnter();
    EXPECT_TRUE(drive.visible("perksContent") && drive.visible("perksTab/SelectedObj"));
    EXPECT_FALSE(drive.visible("cardsContent") || drive.visible("cardsTab/SelectedObj"));

    EXPECT_EQ(MainPageViewBase::GetView(MainPageType::Hero), &hero);
    // A destroyed page must also leave the lookup by type, or callers would get a dangling
    // pointer.
    hero.node().destroy();
    EXPECT_EQ(MainPageViewBase::GetView(MainPageType::Hero), nullptr);
}

TEST_F(LobbyFrame, StoreReviewModeShowsWhatAnEmptyRecordHas) {
    options.amendSettings = [](Settings& settings) {
        settings.host.checkAudit = true;
        settings.host.auditTime = "2099-01-01";
    };
    // Goes in as a guest and through the tutorial instead of using enterLobby(), so the record is
    // as empty as a newcomer's.
    launch();
    drive.until("GuestBtn");
    drive.tap("GuestBtn");
    playTutorial(drive);
    shot("lobby_review");
    EXPECT_EQ(drive.text("TopBar/txtMoney"), "0");
    EXPECT_TRUE(drive.get("btnHead/HeadIcon").graphic()->showsAnything());
    EXPECT_TRUE(drive.visible("DailyObj"));
    EXPECT_FALSE(drive.visible("DailyObj/DailyBtn"));

    drive.tap("BtnNormalGame");
    drive.wait(1);
    shot("cards_review");
    EXPECT_TRUE(drive.visible("NoCards"));
    drive.tap("perk1Btn");
    drive.wait(0.4);
    drive.tap("perk_hammer/btn");
    drive.tap("ui_card/btnClose");
    EXPECT_FALSE(views().ShowingUI());
}

}  // namespace
}  // namespace orb
