// The far end of the client's socket, worked by hand: a loopback listener and the connection it last accepted.
#pragma once

#include <optional>
#include <string>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

namespace orb {

class TcpPeer {
public:
    // A peer that is not `listening` holds its port but refuses connections.
    explicit TcpPeer(bool listening = true) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        if (listening) ::listen(listener_, SOMAXCONN);
    }
    TcpPeer(const TcpPeer&) = delete;
    TcpPeer& operator=(const TcpPeer&) = delete;
    ~TcpPeer() {
        hangUp();
        ::close(listener_);
    }

    int port() const { return port_; }

    bool hasCaller() const {
        pollfd watched{listener_, POLLIN};
        return ::poll(&watched, 1, 0) > 0;
    }

    void accept() {
        hangUp();
        connection_ = ::accept(listener_, nullptr, nullptr);
        const int on = 1;
        ::setsockopt(connection_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    void hangUp() {
        if (connection_ >= 0) ::close(connection_);
        connection_ = -1;
    }

    static std::string head(std::uint32_t length) {
        return {char(length >> 24), char(length >> 16), char(length >> 8), char(length)};
    }

    void write(std::string_view bytes) { ::send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void writeFrame(const std::string& body) { write(head(body.size()) + body); }

    // Waits for the next frame; empty once the client has closed.
    std::optional<std::string> readFrame() {
        std::uint32_t length = 0;
        if (::recv(connection_, &length, sizeof length, MSG_WAITALL) != sizeof length) return std::nullopt;
        std::string body(ntohl(length), '\0');
        if (::recv(connection_, body.data(), body.size(), MSG_WAITALL) != std::ssize(body)) return std::nullopt;
        return body;
    }

private:
    int listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int connection_ = -1;
    int port_ = 0;
};

}  // namespace orb
