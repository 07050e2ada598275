// A request that awaits no reply, and cannot go out because the line is down, leaves a line in the log where the game
// sends it; nothing else tells of its loss.
#include <gmock/gmock.h>

#include "battle/tutorial/guide_manager.hpp"
#include "online/eventbus/vertx_behaviour.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/requests/tcp_manager.hpp"
#include "support/battle_test.hpp"
#include "support/out_of_sockets.hpp"

namespace orb {
namespace {

// What brings the game to the moment before it sends the request, and what makes it send.
struct LostSend {
    const char* request;
    std::function<void(class LineDown&)> reach, send;
};

void PrintTo(const LostSend& send, std::ostream* out) {
    *out << send.request;
}

class LineDown : public BattleTest, public testing::WithParamInterface<LostSend> {
protected:
    void TearDown() override {
        outOfSockets = false;
        BattleTest::TearDown();
    }

public:
    // Cuts the connection; no other can be made until the test ends.
    void takeDown() {
        outOfSockets = true;
        server().cutConnections();
        drive.untilTrue("the cut", [] { return !TcpManager::Instance()->eventBus().isConnected(); });
        // Time for the bus to try again, and fail.
        drive.wait(0.1);
    }

    // As for a player who has not yet seen it.
    void startTutorial() {
        Node& parent = *GuideManager::Instance()->node().parent();
        GuideManager::Instance()->node().destroy();
        session->frame();
        playerData().detalInfo.guidanceCheckpoints = false;
        parent.spawn<GuideManager>("GuideManager");
    }

    using BattleTest::enterLobby;
    using BattleTest::findMatch;
    using BattleTest::playMove;
    using BattleTest::playPerk;
    using BattleTest::startMatch;
};

TEST_P(LineDown, ASendThatCannotGoOutIsLoggedWhereTheGameSendsIt) {
    GetParam().reach(*this);
    const std::string expected = std::string(GetParam().request) + " send err:connection error or time out";
    ASSERT_THAT(log.errors(), testing::Not(testing::HasSubstr(expected)));

    takeDown();
    GetParam().send(*this);
    drive.untilTrue(
        '"' + expected + "\" in the log", [&] { return log.errors().find(expected) != std::string::npos; }, 8);
}

const LostSend lostSends[] = {
    {"BattleReq", [](LineDown& t) { t.startMatch(); }, [](LineDown& t) { t.playMove(); }},
    {"UsePropReq", [](LineDown& t) { t.startMatch(); }, [](LineDown& t) { t.playPerk(2); }},
    // The first turn's clock is asked for once the field's intro is over.
    {"TimeReq", [](LineDown& t) { t.findMatch({}); }, [](LineDown&) {}},
    {"NoviceGuidanceReq", [](LineDown& t) { t.enterLobby(); }, [](LineDown& t) { t.startTutorial(); }},
};

std::string nameOf(const testing::TestParamInfo<LostSend>& send) {
    return send.param.request;
}

INSTANTIATE_TEST_SUITE_P(EachRequest, LineDown, testing::ValuesIn(lostSends), nameOf);

}  // namespace
}  // namespace orb
