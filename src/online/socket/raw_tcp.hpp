// One attempt at a TCP connection that carries length-prefixed frames. Threads of its own connect, read and write; the
// main thread only queues frames and collects what arrived. No call waits for the network, the destructor included.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace orb {

class RawTCP {
public:
    enum class ConnectState { ToConnect = 0, Connected = 1, ToClose = 2, Closed = 3 };

    // An error, one frame's body, or the marker that the connection stands.
    struct Message {
        std::optional<std::string> err;
        std::string bytes;
        bool connectFlag = false;

        bool isSuccess() const { return !err; }
    };

    // A longer length prefix is taken for a broken stream.
    static constexpr std::size_t maxFrameSize = std::size_t{64} << 20;

    // What the system lists the three threads as.
    static constexpr const char* threadName = "orb-socket";

    // `host` is a numeric address. A connect that fails is reported only once `timeoutMillisec` has passed, which
    // spaces out the caller's attempts.
    RawTCP(const std::string& host, int port, int buffSize, int timeoutMillisec);
    RawTCP(const RawTCP&) = delete;
    RawTCP& operator=(const RawTCP&) = delete;
    ~RawTCP();

    // Frames wait while the socket connects and are dropped after a close.
    void SendAsync(std::string bytes);
    void SendAsync(Message msg) { SendAsync(std::move(msg.bytes)); }

    // By the time an error is taken, the state is no longer ToConnect or Connected. There is at most one error.
    bool TryGet(Message& msg);

    void CloseAsync();

    bool connecting() const;
    bool connected() const;
    bool closed() const;

private:
    class Link;

    std::shared_ptr<Link> link_;  // shared with the threads, which may take a moment longer to end
};

}  // namespace orb
