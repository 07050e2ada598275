#include "devserver/net/bad_line.hpp"

#include "endurance/endurance_test.hpp"

namespace orb {
namespace {

// The keep-alive takes up to 20 s to notice a silent line; the rest is for the turn's banner and the requests.
constexpr double longestWaitAfterFault = 25;

class OverABadLine : public EnduranceTest, public testing::WithParamInterface<int> {
protected:
    // Counts the time for which the server runs the player's clock and the client neither lets him move nor has a
    // result to show, from the last fault on.
    void watchTurn() {
        int faults = 0;
        for (int fault = 0; fault < dev::BadLine::faultCount; ++fault) faults += line.count(dev::BadLine::Fault(fault));
        const bool onTurn = room().clockRunning() && room().game().turn() == room().seatOf(player());
        const bool stuck = onTurn && !match().playing() && !drive::playerMayMove();
        stuckFor = stuck && std::exchange(faultsSeen, faults) == faults ? stuckFor + drive::Session::frameSeconds : 0;
        longestStuck = std::max(longestStuck, stuckFor);
    }

    dev::BadLine line{static_cast<unsigned>(GetParam())};
    int faultsSeen = 0;
    double stuckFor = 0, longestStuck = 0;
};

TEST_P(OverABadLine, AMatchIsPlayedToItsEndWithEveryResultOnce) {
    SCOPED_TRACE("seed " + std::to_string(GetParam()));
    findMatch(dealMatch(GetParam(), 4));
    server().spoil(&line);
    drive = drive::Driver([this] {
        session->frame();
        watchTurn();
    });
    playOn();
    server().spoil(nullptr);

    std::vector<int> accepted;
    int turnsRunOut = 0;
    for (const auto& entry : room().log().entries()) {
        const auto result = readRecord<BattleResp>(entry.message.message).value();
        if (result.success) accepted.push_back(entry.message.index);
        const bool isMove = entry.message.messageType == BattleMessage::moveResult;
        turnsRunOut += isMove && result.success && result.changeCells.empty() ? 1 : 0;
    }
    EXPECT_EQ(played, accepted);
    EXPECT_LE(longestStuck, longestWaitAfterFault);
    // The server's time-out must not be what gets a stuck client going again.
    EXPECT_LE(turnsRunOut, line.count(dev::BadLine::Silence));

    using enum dev::BadLine::Fault;
    fmt::print(
        "figures: {} results, {} dropped, {} repeated, {} delayed, {} bursts, {} cuts, {} silences, {} turns run out, "
        "stuck {:.1f} s\n",
        room().log().entries().size(), line.count(Drop), line.count(Repeat), line.count(Delay), line.count(Burst),
        line.count(CutBefore) + line.count(CutInside), line.count(Silence), turnsRunOut, longestStuck);
}

INSTANTIATE_TEST_SUITE_P(Seed, OverABadLine, seedsFrom("ORB_FAULTY_MATCHES", 16), seedName);

}  // namespace
}  // namespace orb
