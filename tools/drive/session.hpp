// The client with no display, and if wanted a stand-in server beside it, both on one stepped clock.
#pragma once

#include <chrono>
#include <optional>

#include "app/client.hpp"
#include "devserver/dev_server.hpp"
#include "drive/socket_threads.hpp"

namespace orb {
class Window;
}

namespace orb::drive {

struct SessionOptions {
    std::filesystem::path dataDir;       // the client's; its own server keeps a folder in it
    std::filesystem::path settingsFile;  // empty: start a server
    double speed = 0;                    // times real time at the most; 0 for no limit
    std::int64_t startMillis = 1'800'000'000'000;
    dev::Options server;
    std::function<void(Settings&)> amendSettings;
};

class Session {
public:
    static constexpr double frameSeconds = 1.0 / 60;

    explicit Session(SessionOptions options);
    ~Session();

    void frame();
    // Steps the engine, for a caller that wants to draw or measure the frame.
    std::function<void()> stepEngine = [] { engine().frame(frameSeconds); };
    // Runs after every frame.
    std::function<void()> afterFrame;

    Client& client() { return *client_; }
    dev::DevServer& server();
    Window& window();
    std::int64_t nowMillis() const;
    const SessionOptions& options() const { return options_; }

    // As closing the window and launching again does.
    void relaunchClient();
    // Its players and ports stay the same.
    void stopServer();
    void startServer();

private:
    void serve();

    SessionOptions options_;
    std::int64_t frames_ = 0;
    std::chrono::steady_clock::time_point due_;
    SocketThreads socketThreads_;
    std::optional<dev::DevServer> server_;
    std::optional<Client> client_;
    std::unique_ptr<Window> window_;
};

}  // namespace orb::drive
