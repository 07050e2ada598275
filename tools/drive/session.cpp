/*
 * Steps client and optional server together, one frame at a time, on a clock derived from the
 * frame count. frame() moves the clock, lets serve() settle the network, then runs the engine, so
 * both sides see the same time.
 */
#include "drive/session.hpp"

#include <thread>

#include "engine/render/window.hpp"
#include "engine/web/web.hpp"

namespace orb::drive {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

Session::Session(SessionOptions options) : options_(std::move(options)) {
    std::filesystem::create_directories(options_.dataDir);
    if (options_.settingsFile.empty()) {
        if (options_.server.dataDir.empty()) options_.server.dataDir = options_.dataDir / "server";
        startServer();
        options_.settingsFile = server_->options().settingsFile;
    }
    relaunchClient();
}

Session::~Session() = default;

std::int64_t Session::nowMillis() const {
    // Multiplying first keeps rounding from adding up: 1 frame is 16 ms, 3 are 50 and 60 are
    // exactly 1000.
    return options_.startMillis + frames_ * 1000 / 60;
}

dev::DevServer& Session::server() {
    return server_.value();
}

Window& Session::window() {
    if (!window_) window_ = Window::offscreen();
    return *window_;
}

void Session::relaunchClient() {
    // The old window and client are gone before the new client is built.
    window_.reset();
    client_.reset();
    Settings settings = loadSettings(options_.settingsFile);
    if (options_.amendSettings) options_.amendSettings(settings);
    client_.emplace(std::move(settings), EngineConfig{.dataDir = options_.dataDir,
                                                      .seed = options_.server.seed,
                                                      .unixMillis = [this] { return nowMillis(); }});
    frame();
}

void Session::stopServer() {
    // Keeps the running server's options for startServer() to use again.
    options_.server = server().options();
    server_.reset();
}

void Session::startServer() {
    options_.server.now = nowMillis();
    server_.emplace(options_.server);
}

// Lets the network catch up before the next frame. A request that nobody answers only slows the frames down.
void Session::serve() {
    Web& web = engine().web();
    const auto giveUp = Clock::now() + 50ms;
    for (;;) {
        socketThreads_.waitUntilAsleep();
        if (server_) server_->poll(nowMillis());
        // After 50 ms of real time the frame goes ahead even with requests open.
        if (!web.busy() || Clock::now() > giveUp) break;
        std::this_thread::sleep_for(200us);
        web.poll();
    }
    // The last poll of the server may have woken the socket threads again.
    socketThreads_.waitUntilAsleep();
}

void Session::frame() {
    if (options_.speed > 0) {
        std::this_thread::sleep_until(due_);
        const std::chrono::duration<double> length(frameSeconds / options_.speed);
        // A late frame is made up for by 10 ms at most, so a long stall is not followed by a rush
        // of frames.
        due_ = std::max(due_, Clock::now() - 10ms) + std::chrono::duration_cast<Clock::duration>(length);
    }
    ++frames_;
    serve();
    stepEngine();
    if (afterFrame) afterFrame();
}

}  // namespace orb::drive
