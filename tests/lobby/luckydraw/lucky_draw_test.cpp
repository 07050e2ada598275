/*
 * Spins the lucky draw wheel against a development server whose answers the tests can replace,
 * refuse or push. A spin goes from the button through the server's answer to a turn under BigMask,
 * and then to the reward pop-up, which has to be taken before the next step. The tests follow the
 * resting sector, the tickets spent, the switch between wheels, and what happens when slots or
 * tickets are lacking.
 */
#include <cmath>

#include "devserver/lobby/services.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "lobby/lobby_test.hpp"
#include "online/requests/lobby_records.hpp"
#include "online/requests/login_records.hpp"

namespace orb {
namespace {

class Wheel : public LobbyTest {
protected:
    void SetUp() override { enterLobby(); }

    void holdTickets(int low, int high) {
        change([&](DetailInfo& detail) {
            detail.packageItemMap["lowlottery"] = low;
            detail.packageItemMap["highlottery"] = high;
        });
    }
    void open() {
        press("OutSettingBtn");
        press("DrawBtn");
    }
    void spin(const char* button) {
        // The press also waits for the answer, so BigMask being up means that the draw was
        // accepted; its going means that the wheel rests.
        press(button);
        ASSERT_TRUE(drive.visible("BigMask"));
        drive.untilGone("BigMask");
    }
    // Drops whole turns: a rotation of 1710 rests at 270.
    float restingAngle() { return std::fmod(drive.get("TurnTable").rotation, 360.0f); }
};

class WheelForTesters : public Wheel {
protected:
    // Takes the place of the base SetUp, which would enter the lobby before the setting is made.
    void SetUp() override {
        options.amendSettings = [](Settings& settings) { settings.testButtons = true; };
        enterLobby();
    }
};

TEST_F(Wheel, RestsOnTheSectorThatTheServerNamesFromWhereverItStood) {
    int won = 0;
    // The handler reads won through a reference, so the loop below picks the sector. The grant is
    // real, which gives the pop-up and the gold label something to show.
    server().hub().on<UseRouletteReq>(TcpUrlConst::UseDraw, [&](dev::Player& winner, const UseRouletteReq&) {
        return UseRouletteResp{won, dev::grant(server().hub(), winner, {{1, "gold", 500}})};
    });
    open();
    shot("wheel_low");
    for (const int sector : {6, 11, 0}) {
        won = sector;
        spin("LowBtn");
        // Measuring from the axle to the sector's label needs no knowledge of angles: straight
        // above means no sideways distance and a positive height.
        const Vec2 fromAxle =
            drive.get(fmt::format("DrawItem{}/Des", sector)).worldPosition() - drive.get("TurnTable").worldPosition();
        EXPECT_NEAR(fromAxle.x, 0, 0.5) << sector;
        EXPECT_GT(fromAxle.y, 0) << "the pointer is at the top";
        takeRewards();
        EXPECT_EQ(drive.text("ui_luckydraw/GoldLabel"), std::to_string(gold()));
    }
}

TEST_F(Wheel, TurnsToTheHighWheelWhenOnlyItsTicketsAreLeft) {
    // One ticket of each kind: the low draw uses up its own, and the wheel must then turn over
    // without a press.
    holdTickets(1, 1);
    open();
    spin("LowBtn");
    EXPECT_EQ(held("lowlottery"), 0);
    takeRewards();
    ASSERT_TRUE(drive.visible("HighBtn"));
    shot("wheel_high");

    server().hub().push(TcpUrlConst::IsLotteryOpen, AcrivityState{false});
    drive.wait(0.1);
    press("HighBtn");
    EXPECT_TRUE(showsTip("luckyDraw_HighNotOpen"));
    server().hub().push(TcpUrlConst::IsLotteryOpen, AcrivityState{true});
    holdTickets(0, 1);
    spin("HighBtn");
    EXPECT_EQ(held("highlottery"), 0);
    takeRewards();
    press("HighBtn");
    EXPECT_TRUE(showsTip("luckyDraw_noLottery"));
}

TEST_F(Wheel, DrawsOnlyWithTheSlotsOfTheWheelOnShowAndSurvivesARefusal) {
    holdTickets(1, 1);
    // Keep this a reference: it is the live count, and a copy would stay at 0. The second refuse()
    // cannot move it, since a std::map leaves its entries in place.
    const int& draws = refuse(TcpUrlConst::UseDraw);
    open();
    press("LowBtn");
    EXPECT_EQ(draws, 1);
    EXPECT_FALSE(drive.visible("BigMask"));

    // From here the high wheel cannot get slots of its own, while the low wheel's have already
    // been loaded.
    refuse(TcpUrlConst::GetDrawInfo);
    holdTickets(0, 1);
    press("LowBtn");
    shot("wheel_empty");
    press("HighBtn");
    EXPECT_EQ(draws, 1) << "the low wheel's slots must not pay for a high draw";
    EXPECT_FALSE(drive.visible("BigMask"));
}

TEST_F(Wheel, SaysSoWhenItsSlotsHaveNotComeAndAsksForThemAgain) {
    // Must come before open(), which already asks for the slots once.
    const int& asked = refuse(TcpUrlConst::GetDrawInfo);
    open();
    EXPECT_EQ(asked, 1);
    press("LowBtn");
    EXPECT_TRUE(showsTip("luckyDraw_noSlots"));
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(drive.visible("BigMask"));
    shot("wheel_no_slots");

    // Brings the normal answers back. The first press then only fetches the slots, and the next
    // one spins.
    dev::serveWheels(server().hub());
    press("LowBtn");
    EXPECT_TRUE(drive.visible("DrawItem0"));
    spin("LowBtn");
    takeRewards();
}

TEST_F(Wheel, TheTestersKeyIsDeadForPlayers) {
    open();
    spin("LowBtn");
    takeRewards();
    const float rested = restingAngle();
    EXPECT_EQ(engine().input().focused(), nullptr) << "the wheel takes no keyboard";
    // Fed straight into the input because nothing has the focus to type into. The long wait would
    // show a late spin.
    engine().input().feed(TextTyped{"p"});
    drive.wait(8);
    EXPECT_EQ(restingAngle(), rested);
    EXPECT_FALSE(drive.visible("GetManager"));
}

TEST_F(WheelForTesters, TheTestersKeySpinsToTheNinthSectorWithoutADraw) {
    open();
    spin("LowBtn");
    takeRewards();
    const int tickets = held("lowlottery");
    drive.type("p");
    drive.until("GetManager", 20);
    // Nine steps of 30 degrees.
    EXPECT_FLOAT_EQ(restingAngle(), 270);
    EXPECT_EQ(held("lowlottery"), tickets);
    takeRewards();
}

TEST_F(Wheel, TheGoldWheelTakesItsOwnTicketAndTheSecondViewOnlyCloses) {
    change([](DetailInfo& detail) { detail.packageItemMap["goldlottery"] = 1; });
    // The argument opens the gold wheel directly; it shares HighBtn but spends goldlottery.
    views().ShowUI("ui_luckydraw", {3});
    drive.wait(0.5);
    shot("wheel_gold");
    spin("HighBtn");
    EXPECT_EQ(held("goldlottery"), 0);
    takeRewards();
    press("ui_luckydraw/CloseBtn");

    views().ShowUI("ui_roulette");
    drive.wait(0.5);
    shot("wheel_second");
    press("ui_roulette/GoBtn");
    press("ui_roulette/CloseBtn");
    EXPECT_FALSE(views().ShowingUI());
}

}  // namespace
}  // namespace orb
