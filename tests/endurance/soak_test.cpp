#include <malloc.h>

#include "endurance/endurance_test.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/timing/scheduler.hpp"
#include "framework/events/event_dispatcher.hpp"
#include "online/eventbus/vertx_behaviour.hpp"
#include "online/requests/tcp_manager.hpp"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace orb {
namespace {

namespace fs = std::filesystem;
using Counts = std::map<std::string, std::size_t>;

std::size_t heapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

std::size_t countNodes(const Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.children()) count += countNodes(*child);
    return count;
}

class Soak : public EnduranceTest {
protected:
    Counts counts() {
        const VertxBehaviour& bus = TcpManager::Instance()->eventBus();
        return {{"nodes", countNodes(engine().scenes().stage())},
                {"components", engine().scenes().components().size()},
                {"routines and timed calls", engine().scheduler().pending()},
                {"event handlers", EventDispatcher::instance().handlerCount()},
                {"subscriptions", bus.registeredAddresses()},
                {"subscriptions on the server", server().registrations().size()},
                {"awaited replies", bus.awaitedReplies()},
                {"threads", std::distance(fs::directory_iterator("/proc/self/task"), {})},
                {"open files", std::distance(fs::directory_iterator("/proc/self/fd"), {})}};
    }

    // The line is cut once in each match, so that a thread or socket left by a reconnection would show.
    void playRound(int matches) {
        for (int seed = 0; seed < matches; ++seed) {
            findMatch(dealMatch(seed, 2));
            drive.wait(1);
            server().cutConnections();
            playOn();
            drive.wait(2);
            drive.tap("ResultView/btnSure");
            drive.wait(4);
        }
    }

    // The stand-in shares this heap, and keeps a match for five minutes.
    std::size_t heapAtRest() {
        drive.wait(340);
        return heapInUse();
    }
};

// The same matches are played over and over, so the pools are warm after the first round.
TEST_F(Soak, NothingGrowsFromMatchToMatch) {
    const int matches = countFrom("ORB_SOAK_MATCHES", 4);
    const int round = std::clamp(matches / 2, 1, 25);
    Log::listen({});
    Log::openFile(folder / "orbduel.log");
    enterLobby();
    playRound(round);
    const std::size_t warmHeap = heapAtRest();
    const Counts warm = counts();

    for (int count = 0; count < matches; count += round) playRound(round);
    const std::size_t heap = heapAtRest();
    const Counts last = counts();
    for (const auto& [what, count] : last) {
        // Robots sharpen as the player's cups grow, so a later match may take a pool a little further. A leak adds one
        // or more in each match.
        const bool pooled = what == "nodes" || what == "components";
        EXPECT_LE(count, warm.at(what) + (pooled ? matches / 4 : 0)) << what;
    }
    EXPECT_LT(heap, warmHeap + 256 * 1024);
    Log::closeFile();

    std::uintmax_t logSize = 0;
    for (const auto& file : fs::directory_iterator(folder.path()))
        logSize += file.is_regular_file() ? file.file_size() : 0;
    EXPECT_LE(logSize, 8 << 20);
    fmt::print("figures: {} then {}, heap {} then {} bytes, log {} bytes\n", testing::PrintToString(warm),
               testing::PrintToString(last), warmHeap, heap, logSize);
}

}  // namespace
}  // namespace orb
