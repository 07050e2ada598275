/*
 * Opens, connects, reads, writes and ends one TCP client socket. open comes first, since it
 * creates the two descriptors the other calls work on. connect keeps the socket non-blocking so
 * that it can wait for the peer, a deadline and an abort at once; it then makes the socket
 * blocking, as receive and send expect.
 */
#include "online/socket/stream_socket.hpp"

#include <cstring>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace orb {
namespace {

using namespace std::chrono;

// Must wrap the failed call directly, because it reads errno, which a later call may change.
template <class Result>
Result checked(Result result, const char* call) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), call);
    return result;
}

template <class Value>
void setOption(int socket, int level, int option, const Value& value) {
    checked(::setsockopt(socket, level, option, &value, sizeof value), "setsockopt");
}

}  // namespace

void StreamSocket::open(const std::string& numericHost, int port, int bufferSize, milliseconds sendTimeout) {
    const addrinfo hints{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* address = nullptr;
    if (!std::in_range<std::uint16_t>(port)) throw std::runtime_error("the port is out of range");
    if (::getaddrinfo(numericHost.c_str(), std::to_string(port).c_str(), &hints, &address) != 0) {
        throw std::runtime_error("the host is not a numeric IP address");
    }
    remoteHostSize_ = address->ai_addrlen;
    std::memcpy(&remoteHost_, address->ai_addr, remoteHostSize_);
    ::freeaddrinfo(address);

    abortSignal_ = checked(::eventfd(0, EFD_CLOEXEC), "eventfd");
    socket_ = checked(::socket(remoteHost_.ss_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0), "socket");
    setOption(socket_, IPPROTO_TCP, TCP_NODELAY, 1);
    // timeval takes seconds and microseconds: 1500 ms becomes 1 and 500000.
    setOption(socket_, SOL_SOCKET, SO_SNDTIMEO, timeval{sendTimeout.count() / 1000, sendTimeout.count() % 1000 * 1000});
    setOption(socket_, SOL_SOCKET, SO_SNDBUF, bufferSize);
    setOption(socket_, SOL_SOCKET, SO_RCVBUF, bufferSize);
}

bool StreamSocket::connect(steady_clock::time_point deadline) {
    const auto* address = reinterpret_cast<const sockaddr*>(&remoteHost_);
    if (::connect(socket_, address, remoteHostSize_) < 0 && errno != EINPROGRESS) return false;

    pollfd watched[] = {{socket_, POLLOUT}, {abortSignal_, POLLIN}};
    // The socket is tested first, so a connection that completes together with an abort counts.
    while (!watched[0].revents) {
        // Rounded up: 0.4 ms left gives 1, where 0 would end the wait before the deadline.
        const auto left = ceil<milliseconds>(deadline - steady_clock::now()).count();
        if (left <= 0 || watched[1].revents) return false;
        if (::poll(watched, std::size(watched), static_cast<int>(left)) < 0 && errno != EINTR) return false;
    }
    // poll also reports a refused connection as an event, so SO_ERROR has to tell success from
    // failure.
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &size) < 0 || error != 0) return false;
    return ::fcntl(socket_, F_SETFL, ::fcntl(socket_, F_GETFL) & ~O_NONBLOCK) == 0;
}

// Nothing reads the count back, so an abort sent before connect polls is still seen there.
void StreamSocket::abortConnect() {
    ::eventfd_write(abortSignal_, 1);
}

void StreamSocket::receive(std::span<char> buffer) {
    while (!buffer.empty()) {
        const ssize_t count = ::recv(socket_, buffer.data(), buffer.size(), 0);
        // The buffer is not empty here, so 0 can only mean the end of the stream.
        if (count == 0) throw std::runtime_error("the peer closed the connection");
        if (count < 0 && errno == EINTR) continue;
        buffer = buffer.subspan(checked(count, "recv"));
    }
}

void StreamSocket::send(std::string_view bytes) {
    while (!bytes.empty()) {
        // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE, which by
        // default ends the process.
        const ssize_t count = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR) continue;
        bytes.remove_prefix(checked(count, "send"));
    }
}

void StreamSocket::shutDown() {
    // This fails only when the connection is gone already.
    ::shutdown(socket_, SHUT_RDWR);
}

void StreamSocket::close() {
    // The -1 left behind turns a second call, such as the destructor's, into a no-op.
    for (int* descriptor : {&socket_, &abortSignal_}) {
        if (*descriptor >= 0) ::close(std::exchange(*descriptor, -1));
    }
}

}  // namespace orb
