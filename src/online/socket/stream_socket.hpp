// The system's TCP client socket, in the few blocking steps that RawTCP's threads take. Failures are thrown as
// std::system_error or std::runtime_error.
#pragma once

#include <chrono>
#include <span>
#include <string>
#include <string_view>

#include <sys/socket.h>

namespace orb {

class StreamSocket {
public:
    StreamSocket() = default;
    StreamSocket(const StreamSocket&) = delete;
    StreamSocket& operator=(const StreamSocket&) = delete;
    ~StreamSocket() { close(); }

    void open(const std::string& numericHost, int port, int bufferSize, std::chrono::milliseconds sendTimeout);

    // False if the peer refuses or cannot be reached, the deadline passes, or `abortConnect` is called.
    bool connect(std::chrono::steady_clock::time_point deadline);
    void abortConnect();

    // Fills the whole buffer.
    void receive(std::span<char> buffer);
    void send(std::string_view bytes);

    // Makes a blocked `receive` or `send` of another thread fail.
    void shutDown();
    void close();

private:
    int socket_ = -1;
    int abortSignal_ = -1;
    sockaddr_storage remoteHost_{};
    socklen_t remoteHostSize_ = 0;
};

}  // namespace orb
