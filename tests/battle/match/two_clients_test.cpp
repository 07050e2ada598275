// A match between two client processes. The second is a fork of the test that steps a frame whenever the first has.
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/battle_test.hpp"
#include "support/play_tutorial.hpp"

namespace orb {
namespace {

class TwoClients : public BattleTest {
protected:
    // MSG_NOSIGNAL turns a write to a closed line into an error return; otherwise SIGPIPE would
    // kill the process.
    static bool signal(int line) { return send(line, "f", 1, MSG_NOSIGNAL) == 1; }
    // Blocks until the other client has stepped. A closed line reads as 0 bytes and gives false,
    // which is how each side learns that the other has gone.
    static bool await(int line) {
        char token = 0;
        return read(line, &token, 1) == 1;
    }

    void logIn() {
        drive.until("GuestBtn");
        drive.tap("GuestBtn");
        playTutorial(drive);
    }

    // It cannot see the server, so it finds its moves on the board that it shows.
    void playAsGuest(int line) {
        // The first token comes only after the other process has launched and stepped a frame, so
        // the guest does not open its session too early.
        await(line);
        options.dataDir = folder / "guest";
        options.settingsFile = folder / "server" / "settings.json";
        options.amendSettings = [](Settings& settings) { settings.deviceId = "guest"; };
        session.emplace(options);
        drive = drive::Driver([&] {
            session->frame();
            if (!signal(line) || !await(line)) throw drive::DriveError("the first client has gone");
        });

        logIn();
        watchBoard();
        match().EnterMatchGame(CardId::Star, BattleType::Normal);
        drive.until("GameCoreView");
        while (awaitTurn()) {
            const auto spots = rules::bestMove(rules::Game({.board = drive::cellsOnShow()}));
            drive::swapCells(drive, spots.at(0), spots.at(1));
        }
        EXPECT_TRUE(drive.visible("ResultView"));
        EXPECT_GE(played.size(), 8u);
    }
};

TEST_F(TwoClients, PlayEachOtherToTheResult) {
    options.server.match = {.seed = 5, .fieldRule = 0, .rounds = 2, .robotWait = 60'000};
    int line[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, line), 0);
    // The fork comes before launch(), so the child does not inherit a running session. Each
    // process then closes the end that it does not use; a copy left open would hide the other's
    // exit.
    const pid_t guest = fork();
    ASSERT_GE(guest, 0);
    close(line[guest == 0 ? 0 : 1]);
    if (guest == 0) {
        EXPECT_NO_THROW(playAsGuest(line[1]));
        std::fflush(stdout);
        // _exit() skips the cleanup of the copied test process, and with it the flushing of
        // stdout, hence the fflush() before. The status is 0 only if no expectation failed.
        _exit(HasFailure());
    }

    launch();
    bool guestPlays = true;
    drive = drive::Driver([&] {
        session->frame();
        // Once the line fails, this stays false and the first client steps on alone.
        guestPlays = guestPlays && signal(line[0]) && await(line[0]);
    });
    drive.untilTrue("the guest's login", [&] { return !server().registrations().empty(); });

    logIn();
    findMatch({});
    EXPECT_FALSE(match().isRobot());
    playToResult();
    drive.untilTrue("the guest's result", [&] { return !guestPlays; });
    int status = -1;
    waitpid(guest, &status, 0);
    close(line[0]);
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace orb
