/*
 * Plays cups through the lobby's screens and checks what the player then sees and may do. SetUp
 * enters the lobby with a stocked newcomer; join() picks an offer, play() takes one match from its
 * announcement to its closed result, and expectLeaving() tries the close button in between. The
 * tests steer the server either by its options or by putting their own handlers in place of its
 * answers and pushing cup states by hand. Each helper leaves the screen where the next one can
 * start, so their order in a test follows the course of a cup.
 */
#include "devserver/lobby/progress.hpp"
#include "engine/ui/button.hpp"
#include "framework/text/localization_manager.hpp"
#include "framework/views/tips_view.hpp"
#include "online/requests/addresses.hpp"
#include "online/requests/tour_records.hpp"
#include "support/battle_test.hpp"

namespace orb {
namespace {

class Tournament : public BattleTest {
protected:
    enum Offer { OfFour, OfEight };

    void SetUp() override {
        // join() enters with the card_star button, so the newcomer is given some of these cards
        // before the lobby opens.
        enterLobby([this](dev::Player& newcomer) {
            dev::addCups(server().hub(), newcomer, 100);
            newcomer.detail.packageItemMap["card_star"] = 9;
        });
    }

    void press(const Node& node) {
        drive.tap(node);
        drive.wait(0.45);
    }
    void press(std::string_view name) { press(drive.get(name)); }
    // The list's first child is not an offer, hence the shift by one: OfFour (0) is child 1 and
    // OfEight (1) is child 2.
    Node& offer(Offer index) { return *drive.get("Offers/content").children().at(index + 1); }

    // The tab is pressed only while its bar can be seen, so this also works when the offers are
    // already open.
    void join(Offer index) {
        if (drive.visible("TabBar/tour")) press("TabBar/tour");
        press(*offer(index).find("PlayBtn"));
        press("card_star/PlayBtn");
    }

    // The next match of the bracket, ended by one of the two test buttons.
    void play(const char* outcome) {
        drive.until("StartingObj");
        drive.wait(0.4);
        shot("cup_starting");
        watchBoard();
        drive.until("GameCoreView");
        awaitTurn();
        drive.tap(outcome);
        drive.until("ResultView");
        drive.wait(0.5);
        // Checked after the pause, once the result has settled: a cup match must not leave this
        // button usable.
        EXPECT_FALSE(drive.get("btnDouble").get<Button>()->enabled());
        drive.tap("ResultView/btnSure");
    }

    // With false the cup window stays open behind the tip, so play() can go on with the next
    // match.
    void expectLeaving(bool allowed) {
        drive.wait(0.2);
        press("ui_cup/Close");
        EXPECT_EQ(drive.visible("ui_cup"), !allowed);
        if (!allowed) {
            EXPECT_EQ(TipsView::Instance()->shown(), localized("cup_tips_notQuite"));
        }
    }
};

// A cup of eight takes three wins, 8 to 4 to 2 to 1, and cannot be left after the first. In the
// cup of four a single defeat is enough to be let go.
TEST_F(Tournament, OneIsWonAnotherLostAndLeftAndANormalMatchFollows) {
    join(OfEight);
    play("gmWin");
    expectLeaving(false);
    play("gmWin");
    play("gmWin");
    drive.until("GetManager", 5);
    // Several reward windows may follow one another, so the loop presses whichever button shows
    // until none is left. Visibility is asked anew before each tap because the tap before may have
    // changed the window.
    while (drive.visible("GetManager")) {
        drive.wait(1);
        for (const char* button : {"GetManager/GetBtn", "GetManager/SureBtn"}) {
            if (drive.visible(button)) drive.tap(button);
        }
    }
    if (drive.visible("ui_luckydraw")) press("ui_luckydraw/CloseBtn");
    EXPECT_EQ(drive.text("Final/TitleLabel"), localized("cup_tips_yw"));
    EXPECT_EQ(player().career.toursWon, 1);
    expectLeaving(true);

    join(OfFour);
    // Four players begin with the semi-finals, so nothing of the previous bracket's first round
    // may still show.
    EXPECT_FALSE(drive.visible("Opening1"));
    play("gmLose");
    drive.wait(1.5);
    EXPECT_EQ(drive.text("Semi1/TitleLabel"), localized("cup_tips_yl"));
    shot("cup_four");
    expectLeaving(true);

    startMatch();
    playToResult();
    const auto channels = server().registrations();
    // A set drops duplicates: channels a, b, a would give 2 against 3. Two cups and a normal match
    // have come and gone by now, which would bring out a registration made again without the old
    // one being removed.
    EXPECT_EQ(std::set(channels.begin(), channels.end()).size(), channels.size()) << "a channel is registered twice";
}

TEST_F(Tournament, CanBeLeftWhileItFillsUpAndAfterARefusedEntry) {
    // A long wait for robots keeps the cup from filling up, so the player can leave while it is
    // still waiting.
    server().matches().options().robotWait = 60'000;
    press("TabBar/tour");
    press(*offer(OfEight).find("RulerBtn"));
    EXPECT_TRUE(drive.visible("Offers/RuleObj"));
    shot("cup_offers");
    join(OfFour);
    press("ui_cup/RuleBtn");
    shot("cup_waiting");
    expectLeaving(true);
    EXPECT_FALSE(match().isMatching());

    // Takes the place of the server's own answer; code 4 is what selects the error_code_4 tip
    // below. The refused player must still be able to close the window.
    server().hub().on<MatchReq>(TcpUrlConst::Match,
                                [](dev::Player&, const MatchReq&) { return MatchResp{.errorCode = 4}; });
    join(OfFour);
    EXPECT_EQ(TipsView::Instance()->shown(), localized("error_code_4"));
    expectLeaving(true);
}

// Both semi-finalists bear the same name and only the ids differ. Were the client to compare
// names, the namesake's defeat would count as the player's and the window would close.
TEST_F(Tournament, ANamesakesDefeatIsNotThePlayers) {
    const std::string name = "一个长得无论如何也放不进去的名字";
    player().detail.nickName = name;
    dev::Hub& hub = server().hub();
    hub.on<MatchReq>(TcpUrlConst::Match, [](dev::Player&, const MatchReq&) { return MatchResp{}; });
    hub.on<QuitMatchReq>(TcpUrlConst::QuitMatch,
                         [](dev::Player&, const QuitMatchReq&) { return QuitMatchResp{false}; });
    join(OfFour);
    // Names the room whose channel carries the states below; the wait lets the client take that in
    // before the first one is pushed.
    hub.push(TcpUrlConst::TourPlayerRoom + player().id, TourPlayerRoom{"room"});
    drive.wait(0.1);

    const TourBattlePlayer namesake{"other", name, 1, "ui_tx_2"},
        winner{player().id, name, 2000000000, "ui_tx_1", true};
    TourBattleInfo state{.status = TourBattleStatus::Waiting, .playerCount = 4};
    state.tourBattleRooms = {{.status = BattleStatus::End, .player1 = namesake, .player2 = winner}};
    for (const auto status : {TourBattleStatus::Waiting, TourBattleStatus::Started}) {
        state.status = status;
        hub.push(std::string(TcpUrlConst::TourRoom) + "room", state);
        expectLeaving(false);
    }
    // The frame marks the player's own place, here the second, and must not appear beside the
    // other bearer of the name.
    EXPECT_FALSE(drive.visible("Semi1/Player1/OwnFrame"));
    EXPECT_TRUE(drive.visible("Semi1/Player2/OwnFrame"));
    drive.wait(2);
    shot("cup_odd");
}

}  // namespace
}  // namespace orb
