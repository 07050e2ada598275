// Accepts TCP connections on loopback and moves length-prefixed frames over them, without ever blocking.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace orb::dev {

class BadLine;

using ConnectionId = int;

class FrameListener {
public:
    explicit FrameListener(int port);
    ~FrameListener();

    int port() const;
    void poll(std::int64_t now, const std::function<void(ConnectionId, const std::string&)>& onFrame);
    void send(ConnectionId connection, std::string_view frame);
    bool isOpen(ConnectionId connection) const;
    void closeAll();

    BadLine* badLine = nullptr;

private:
    struct Inside;
    std::unique_ptr<Inside> inside_;
};

}  // namespace orb::dev
