// The server's end of the event-bus bridge: registrations, pushes, and requests handed to the hub once their token has
// been checked. Its frames have exactly the members that a real bridge sends.
#pragma once

#include <map>
#include <vector>

#include "devserver/net/frame_listener.hpp"

namespace orb {
struct BridgeMsg;
}

namespace orb::dev {

class Hub;
class Sessions;

class Bridge {
public:
    Bridge(Hub& hub, const Sessions& sessions, int port);
    ~Bridge();

    int port() const { return listener_.port(); }
    void poll();
    void cutConnections();
    // The line must outlive its use; null makes the connections sound again.
    void spoil(BadLine* line) { listener_.badLine = line; }
    void answerLate(const std::string& address, std::int64_t millis) { lateness_[address] = millis; }
    std::vector<std::string> registrations() const;

private:
    void dispatch(ConnectionId from, const std::string& text);
    void serve(ConnectionId from, const BridgeMsg& frame);
    void publish(const std::string& address, const std::string& json);

    void deliver(const std::string& address, const std::string& json);

    Hub& hub_;
    const Sessions& sessions_;
    FrameListener listener_;
    std::multimap<std::string, ConnectionId> registered_;                       // registered twice is delivered twice
    std::multimap<std::int64_t, std::pair<std::string, std::string>> delayed_;  // by the time at which they are due
    std::map<std::string, std::int64_t> lateness_;                              // of replies, by request address
    std::multimap<std::int64_t, std::pair<ConnectionId, std::string>> lateReplies_;
};

}  // namespace orb::dev
