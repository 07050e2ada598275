/*
 * Restarts the client at a chosen moment and for a chosen cause, then checks that it can log in
 * and play a match to its end. The seed picks the moment and the cause and also feeds the dice for
 * delays, cards and buttons, so the same seed makes the same choices. reach() brings the client to
 * the moment and restart() breaks it off, after which the test waits for the server to forget the
 * old connection before it enters the lobby.
 */
#include <random>

#include "endurance/endurance_test.hpp"
#include "engine/scene/scenes.hpp"
#include "framework/views/ui_manager.hpp"
#include "online/requests/tcp_manager.hpp"
#include "online/sdk/host.hpp"

namespace orb {
namespace {

// The test casts numbers from the seed to these two enums, so a new value also needs its divisors
// changed.
enum class Moment { StartUp, Lobby, WheelSpin, CardPlayback };
enum class Cause { SessionPush, SessionLost, AccountSwitch, WindowClosed };

class Restart : public EnduranceTest, public testing::WithParamInterface<int> {
protected:
    void waitUpTo(double seconds) { drive.wait(std::uniform_real_distribution(0.0, seconds)(dice)); }

    void reach(Moment moment, bool needsSession) {
        if (moment == Moment::StartUp) {
            launch();
            // When no session is needed, one run in four breaks off within 0.1 s of the launch,
            // without waiting for the login button.
            if (!needsSession && dice() % 4 == 0) return waitUpTo(0.1);
            drive.until("GuestBtn");
            drive.tap("GuestBtn");
            // A session can be ended only once there is one, so wait until the login has made its
            // four registrations.
            if (needsSession) drive.untilTrue("the login", [&] { return server().registrations().size() >= 4; });
            // Half of the runs stop very soon after the tap or login, the other half anywhere in
            // the next 2.5 s.
            return waitUpTo(dice() % 2 ? 0.15 : 2.5);
        }
        if (moment == Moment::CardPlayback) {
            startMatch({.card = 1 + static_cast<int>(dice() % 28)});
            playCard();
            return waitUpTo(7);
        }
        enterLobby();
        if (moment == Moment::WheelSpin) {
            UIManager::Instance()->ShowUI("ui_luckydraw");
            drive.wait(0.5);
            drive.tap("LowBtn");
            return waitUpTo(10);
        }
        const char* buttons[] = {"TabBar/shop",   "TabBar/active", "TabBar/task",
                                 "BtnNormalGame", "SeasonBtn",     "btnHead"};
        drive.tap(buttons[dice() % std::size(buttons)]);
        waitUpTo(1);
    }

    void restart(Cause cause) {
        // The handle turns false when its node is destroyed, which is how the end of the old
        // client is noticed below.
        const Handle<Node> before = *engine().scenes().stage().find("Persistent");
        switch (cause) {
            case Cause::SessionPush: server().endSessions(player()); break;
            case Cause::SessionLost: {
                // The push is lost, so the next request is answered with failure code 1.
                auto publish = std::exchange(server().hub().onPublish, [](const std::string&, const std::string&) {});
                server().endSessions(player());
                // Put back before the next request, so that just the push about the ended session
                // is lost.
                server().hub().onPublish = std::move(publish);
                TcpManager::Instance()->Send(TcpUrlConst::TcpReady);
                break;
            }
            case Cause::AccountSwitch:
                engine().post([this] {
                    session->client().host().listener("SDKSwitchAccount",
                                                      R"({"sdkUserId":"other","userToken":"token"})");
                });
                break;
            case Cause::WindowClosed: session->relaunchClient(); break;
        }
        drive.untilTrue(
            "the restart", [&] { return !before; }, 1);
    }

    std::mt19937 dice{static_cast<unsigned>(GetParam())};
};

TEST_P(Restart, AtAnyMomentLeavesAClientThatLogsInAndPlays) {
    SCOPED_TRACE("seed " + std::to_string(GetParam()));
    // Sixteen successive seeds meet each pair of cause and moment once. Seed 6 gives cause 2,
    // AccountSwitch, and moment 6 / 4 = 1, Lobby.
    const auto cause = static_cast<Cause>(GetParam() % 4);
    reach(static_cast<Moment>(GetParam() / 4 % 4), cause == Cause::SessionPush || cause == Cause::SessionLost);
    session->afterFrame = nullptr;
    restart(cause);

    // Registrations left from the old connection could otherwise be mistaken for those of the new
    // login.
    drive.untilTrue(
        "the old connection's end", [&] { return server().registrations().empty(); }, 1);
    EXPECT_EQ(engine().scenes().activeName(), "start");
    enterLobby();
    // A card that was won before the restart but not yet taken is given now.
    drive.wait(4);
    startMatch();
    playToResult();
}

INSTANTIATE_TEST_SUITE_P(Seed, Restart, seedsFrom("ORB_RESTARTS", 16), seedName);

}  // namespace
}  // namespace orb
