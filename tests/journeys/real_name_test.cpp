// Every outcome of the real-name check.
#include "journeys/start_up_test.hpp"

namespace orb {
namespace {

using dev::RealName;

class RealNameCheck : public StartUpTest {
protected:
    // Starts over with the given scenario. If a session is running, its server options are copied
    // out before it is destroyed, so the next launch keeps them and changes only realName.
    void logIn(RealName scenario) {
        if (session) {
            session->stopServer();
            options.server = session->options().server;
            session.reset();
        }
        options.server.realName = scenario;
        launch();
        press("GuestBtn");
    }

    // Waits three seconds before the tap, to show that the game neither quits nor goes on until
    // the tip is confirmed.
    void confirmTip(const char* key) {
        drive.until("TipsObj");
        EXPECT_EQ(drive.text("TipsObj/Tips"), localized(key));
        EXPECT_FALSE(drive.visible("idPanel"));
        drive.wait(3);
        shot(key);
        EXPECT_FALSE(engine().quitting() || drive.visible("main"));
        drive.tap("SureTipBtn");
    }
};

TEST_F(RealNameCheck, IsSkippedWhereItIsNotRequired) {
    for (const RealName scenario : {RealName::Off, RealName::Elsewhere}) {
        logIn(scenario);
        drive.until("main");
    }
    EXPECT_EQ(timesLogged("sendQuery"), 0);
}

TEST_F(RealNameCheck, AnAdultIsAskedOnceAndThenRemembered) {
    logIn(RealName::Ask);
    // An empty name, an empty number, a name with & and a number with = are each stopped before a
    // submission is sent.
    for (const auto& [name, number] :
         {std::pair{"", adultNumber}, {"张三", ""}, {"a&b", adultNumber}, {"张三", "1=1"}}) {
        submitIdentity(name, number);
    }
    EXPECT_EQ(timesLogged("sendCheckID"), 0);
    shot("real_name");
    press("btnXieyi");
    drive.wait(0.5);
    shot("real_name_notice");
    press("btnClose");

    submitIdentity("张三", "not a number");
    confirmTip("IdAuthentic_fail");
    // The refusal clears the number, and the panel takes another try.
    EXPECT_EQ(drive.get("txtId").get<InputField>()->text(), "");
    submitIdentity("张三", adultNumber);
    drive.until("main");

    // The service is down now, so the stored result must let the player in. The one query in the
    // log is from the first start.
    logIn(RealName::Down);
    drive.until("main");
    EXPECT_EQ(timesLogged("sendQuery"), 1);
}

TEST_F(RealNameCheck, AMinorIsTurnedAwayNowAndWithoutAskingLater) {
    logIn(RealName::Ask);
    submitIdentity("小明", "110101201503071234");
    confirmTip("IdAuthentic_age");
    EXPECT_TRUE(engine().quitting());

    // The scenario now favours an adult. The player is refused all the same and the count stays at
    // 1, so the earlier result decides.
    logIn(RealName::Adult);
    confirmTip("IdAuthentic_age");
    EXPECT_TRUE(engine().quitting());
    EXPECT_EQ(timesLogged("sendQuery"), 1);
}

TEST_F(RealNameCheck, APendingAdultIsQueriedAtEveryStartAndLetInIfTheServiceIsDown) {
    int queries = 0;
    for (const RealName scenario : {RealName::Pending, RealName::Down, RealName::Pending}) {
        logIn(scenario);
        drive.until("main");
        EXPECT_EQ(timesLogged("sendQuery"), ++queries);
    }
    // A pending result is not final: once the service reports a minor, the next start turns the
    // player away.
    logIn(RealName::Minor);
    confirmTip("IdAuthentic_age");
}

TEST_F(RealNameCheck, TheThirdFailedSubmissionEndsTheGame) {
    // A service that is down uses up a try just as a rejection does. Each scenario begins with a
    // new launch, which again allows two failures before the final tip.
    for (const RealName scenario : {RealName::Reject, RealName::Down}) {
        logIn(scenario);
        for (const char* tip : {"IdAuthentic_fail", "IdAuthentic_fail", "IdAuthentic_failMax"}) {
            submitIdentity("张三", adultNumber);
            confirmTip(tip);
        }
        EXPECT_TRUE(engine().quitting());
    }
}

}  // namespace
}  // namespace orb
