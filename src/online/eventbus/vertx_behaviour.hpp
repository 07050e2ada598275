// The client of the Vert.x TCP event-bus bridge: sends frames over one RawTCP, hands what arrives to the handlers of
// its address once a frame, keeps the connection alive with pings, and reconnects without end.
#pragma once

#include <map>

#include "engine/scene/callback.hpp"
#include "engine/scene/component.hpp"
#include "online/socket/raw_tcp.hpp"

namespace orb {

struct BridgeMsg;

class VertxBehaviour : public Component {
public:
    enum class ConnectResult { connected = 0, networkError = 1, ok = 2 };

    using Headers = std::map<std::string, std::string>;
    using PushHandler = std::function<void(const std::string& text)>;
    using ReplyHandler = Callback<const std::optional<std::string>& /*error*/, const std::string& /*result*/>;
    using RetryHook = std::function<void(int totalReconnects, const std::function<void()>& reconnect)>;

    ConnectResult Connect(std::string host, int port, int bufSize, int timeoutMilliSec, int retryCnt,
                          RetryHook onRetry);
    bool isConnected() const { return tcp && tcp->connected(); }

    // Before the first Connect these do nothing. A reply still awaited at a reconnect fails; nothing is sent again.
    void Request(const std::string& address, const Headers& header, std::string body, ReplyHandler onReply);
    // False if the frame is dropped at once, for want of a socket that is connecting or connected.
    bool Send(const std::string& address, const Headers& header, std::string body);
    // An owner has one handler for an address: a second takes the place of the first.
    void Register(const std::string& address, const Object& owner, PushHandler handler);
    void Unregister(const std::string& address);

    // Hands the body of one frame to whoever it is for.
    void receive(std::string_view bytes);

    // Probes: read by the tests and the soak, never by the game.
    std::size_t registeredAddresses() const { return handlers.size(); }
    std::size_t awaitedReplies() const { return replyHandlers.size(); }
    // The address of one of them; empty if there is none.
    std::string anAwaitedReply() const { return replyHandlers.empty() ? "" : replyHandlers.begin()->first; }

protected:
    void update() override;
    void onDestroy() override;

private:
    void queue(const BridgeMsg& frame);
    void dispatch(const RawTCP::Message& item);
    void deliver(const BridgeMsg& frame);
    void answer(const std::string& address, const std::optional<std::string>& error, const std::string& result);
    void Ping();
    void BeginPing();
    Routine keepAlive();
    void Reconnect();
    // False if the new socket could not be made.
    bool replaceSocket();

    std::unique_ptr<RawTCP> tcp;
    std::map<std::string, std::vector<Callback<const std::string&>>> handlers;
    std::map<std::string, ReplyHandler> replyHandlers;
    int retryCnt = 3;
    int retry = 0;
    int totalRetry = 0;
    int port = 0;
    int bufSize = 0;
    int timeoutMilliSec = 0;
    std::string host;
    RetryHook onRetry;
    bool pinged = false;
    RoutineId pingRoutine = RoutineId::None;
};

}  // namespace orb
