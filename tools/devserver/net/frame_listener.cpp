#include "devserver/net/frame_listener.hpp"

#include <array>
#include <map>
#include <optional>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <fmt/format.h>

#include "devserver/net/bad_line.hpp"

namespace orb::dev {
namespace {

using asio::ip::tcp;

constexpr std::size_t headSize = 4;
constexpr std::size_t maxRequestSize = 1 << 20;
constexpr std::size_t maxUnsentSize = 64 << 20;

struct Connection {
    tcp::socket socket;
    std::string received, unsent;
    bool ended = false;
    bool silent = false;
    std::int64_t heldUntil = 0;

    // True if the other end has closed.
    bool receive() {
        std::array<char, 16384> chunk;
        asio::error_code error;
        while (!error && received.size() < headSize + maxRequestSize) {
            received.append(chunk.data(), socket.read_some(asio::buffer(chunk), error));
        }
        return error && error != asio::error::would_block;
    }

    std::optional<std::string> takeFrame() {
        if (received.size() < headSize) return std::nullopt;
        std::size_t size = 0;
        for (std::size_t i = 0; i < headSize; ++i) size = size << 8 | static_cast<unsigned char>(received[i]);
        if (size > maxRequestSize) ended = true;
        if (received.size() < headSize + size) return std::nullopt;
        std::string frame = received.substr(headSize, size);
        received.erase(0, headSize + size);
        return frame;
    }

    void write(std::size_t count) {
        asio::error_code error;
        if (count > 0) unsent.erase(0, socket.write_some(asio::buffer(unsent, count), error));
        if ((error && error != asio::error::would_block) || unsent.size() > maxUnsentSize) ended = true;
    }

    // False if the frame is lost.
    bool passes(BadLine* line, std::int64_t now) {
        if (ended || silent) return false;
        switch (line ? line->faultOfFrame() : BadLine::None) {
            case BadLine::Burst: heldUntil = now + line->pauseMillis(); return true;
            case BadLine::CutInside:
                if (!unsent.empty()) write(line->partOf(unsent.size()));
                [[fallthrough]];
            case BadLine::CutBefore: ended = true; return false;
            case BadLine::Silence: silent = true; return false;
            default: return true;
        }
    }
};

}  // namespace

struct FrameListener::Inside {
    asio::io_context context;
    tcp::acceptor acceptor{context};
    std::map<ConnectionId, Connection> connections;
    ConnectionId lastId = 0;
    std::int64_t now = 0;

    void acceptWaiting() {
        for (;;) {
            asio::error_code error;
            tcp::socket socket = acceptor.accept(error);
            if (error) return;
            socket.non_blocking(true, error);
            if (!error) socket.set_option(tcp::no_delay(true), error);
            if (!error) connections.emplace(++lastId, Connection{std::move(socket)});
        }
    }
};

FrameListener::FrameListener(int port) : inside_(std::make_unique<Inside>()) {
    try {
        const tcp::endpoint address(asio::ip::address_v4::loopback(), static_cast<unsigned short>(port));
        inside_->acceptor = tcp::acceptor(inside_->context, address);
        inside_->acceptor.non_blocking(true);
    } catch (const std::system_error& error) {
        throw std::runtime_error(fmt::format("cannot listen on TCP port {}: {}", port, error.what()));
    }
}

FrameListener::~FrameListener() = default;

int FrameListener::port() const {
    return inside_->acceptor.local_endpoint().port();
}

void FrameListener::poll(std::int64_t now, const std::function<void(ConnectionId, const std::string&)>& onFrame) {
    inside_->now = now;
    inside_->acceptWaiting();
    for (auto& [id, connection] : inside_->connections) {
        // What a client sent just before it closed still counts.
        const bool peerClosed = connection.receive();
        while (const auto frame = connection.takeFrame()) {
            if (connection.passes(badLine, now)) onFrame(id, *frame);
        }
        connection.ended |= peerClosed;
        if (connection.ended || connection.silent || connection.unsent.empty() || now < connection.heldUntil) continue;
        connection.write(badLine ? badLine->partOf(connection.unsent.size()) : connection.unsent.size());
    }
    std::erase_if(inside_->connections, [](const auto& entry) { return entry.second.ended; });
}

void FrameListener::send(ConnectionId connection, std::string_view frame) {
    if (!isOpen(connection)) return;
    Connection& target = inside_->connections.at(connection);
    for (int shift = 24; shift >= 0; shift -= 8) target.unsent += static_cast<char>(frame.size() >> shift);
    target.unsent += frame;
    if (target.passes(badLine, inside_->now) && !badLine) target.write(target.unsent.size());
}

bool FrameListener::isOpen(ConnectionId connection) const {
    const auto found = inside_->connections.find(connection);
    return found != inside_->connections.end() && !found->second.ended;
}

void FrameListener::closeAll() {
    inside_->connections.clear();
}

}  // namespace orb::dev
