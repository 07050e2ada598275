#include "devserver/net/frame_listener.hpp"

#include <array>
#include <map>
#include <optional>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <fmt/format.h>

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

    void receive() {
        std::array<char, 16384> chunk;
        asio::error_code error;
        while (!error && received.size() < headSize + maxRequestSize) {
            received.append(chunk.data(), socket.read_some(asio::buffer(chunk), error));
        }
        if (error && error != asio::error::would_block) ended = true;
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

    void flush() {
        asio::error_code error;
        while (!error && !unsent.empty()) unsent.erase(0, socket.write_some(asio::buffer(unsent), error));
        if ((error && error != asio::error::would_block) || unsent.size() > maxUnsentSize) ended = true;
    }
};

}  // namespace

struct FrameListener::Inside {
    asio::io_context context;
    tcp::acceptor acceptor{context};
    std::map<ConnectionId, Connection> connections;
    ConnectionId lastId = 0;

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

void FrameListener::poll(const std::function<void(ConnectionId, const std::string&)>& onFrame) {
    inside_->acceptWaiting();
    for (auto& [id, connection] : inside_->connections) {
        connection.receive();
        while (const auto frame = connection.takeFrame()) onFrame(id, *frame);
        connection.flush();
    }
    std::erase_if(inside_->connections, [](const auto& entry) { return entry.second.ended; });
}

void FrameListener::send(ConnectionId connection, std::string_view frame) {
    if (!isOpen(connection)) return;
    Connection& target = inside_->connections.at(connection);
    for (int shift = 24; shift >= 0; shift -= 8) target.unsent += static_cast<char>(frame.size() >> shift);
    target.unsent += frame;
    target.flush();
}

bool FrameListener::isOpen(ConnectionId connection) const {
    const auto found = inside_->connections.find(connection);
    return found != inside_->connections.end() && !found->second.ended;
}

void FrameListener::closeAll() {
    inside_->connections.clear();
}

}  // namespace orb::dev
