/*
 * Once a frame update() drains the socket: a connect notice starts the pings, bytes go through
 * receive() to the push handlers or to a one-time reply handler, and a failed message leads to
 * Reconnect(). Outgoing frames pass through queue(), which needs a socket, so Connect() must come
 * first. New sockets come from replaceSocket(), which registers the kept addresses again and fails
 * the replies still awaited. The retry counters decide when a lost connection is handed to the
 * caller's hook, if there is one, instead of being replaced at once.
 */
#include "online/eventbus/vertx_behaviour.hpp"

#include <chrono>

#include "engine/crypto/guid.hpp"
#include "engine/json/record.hpp"
#include "engine/log.hpp"
#include "framework/core/scene_loader.hpp"
#include "framework/events/event_dispatcher.hpp"
#include "online/requests/envelopes.hpp"

namespace orb {
namespace {

constexpr int sessionLostCode = 1;
constexpr char retryCall[] = "retry";

}  // namespace

// The settings are kept because each later socket is built from them. While connected, the call
// changes nothing, not even the hook; while still connecting, it replaces the socket.
VertxBehaviour::ConnectResult VertxBehaviour::Connect(std::string newHost, int newPort, int newBufSize, int timeout,
                                                      int retries, RetryHook hook) {
    if (isConnected()) return ConnectResult::connected;
    host = std::move(newHost);
    port = newPort;
    bufSize = newBufSize;
    timeoutMilliSec = timeout;
    // Zero or less keeps the count already set, which is 3 at first.
    if (retries > 0) retryCnt = retries;
    onRetry = std::move(hook);
    return replaceSocket() ? ConnectResult::ok : ConnectResult::networkError;
}

void VertxBehaviour::Request(const std::string& address, const Headers& header, std::string body,
                             ReplyHandler onReply) {
    if (!tcp) return;
    if (!onReply) {
        Send(address, header, std::move(body));
        return;
    }
    const std::string replyAddress = newGuid();
    // The reply comes back as a frame addressed to this fresh id, which is how answer() finds the
    // handler.
    replyHandlers.emplace(replyAddress, std::move(onReply));
    Log::error("Request url:{}", address);
    queue({.type = "send",
           .address = address,
           .replyAddress = replyAddress,
           .body = BridgeBody{std::move(body)},
           .headers = header});
}

bool VertxBehaviour::Send(const std::string& address, const Headers& header, std::string body) {
    if (!tcp) return false;
    const bool open = tcp->connecting() || tcp->connected();
    Log::error("send url:{}", address);
    queue({.type = "send", .address = address, .body = BridgeBody{std::move(body)}, .headers = header});
    return open;
}

void VertxBehaviour::Register(const std::string& address, const Object& owner, PushHandler handler) {
    if (!tcp) return;
    queue({.type = "register", .address = address});
    auto& list = handlers[address];
    std::erase_if(list, [](const auto& old) { return !old; });
    const auto own = std::find_if(list.begin(), list.end(), [&](const auto& old) { return old.ownedBy(owner); });
    (own == list.end() ? list.emplace_back() : *own) = {owner, std::move(handler)};
}

// Drops the handlers of every owner at this address, not just one.
void VertxBehaviour::Unregister(const std::string& address) {
    if (!tcp) return;
    queue({.type = "unregister", .address = address});
    handlers.erase(address);
}

void VertxBehaviour::update() {
    RawTCP::Message item;
    while (tcp && tcp->TryGet(item)) {
        // The new socket waits for the next frame: one that fails at once would keep this loop going for ever.
        if (!item.isSuccess()) return Reconnect();
        dispatch(item);
    }
}

void VertxBehaviour::onDestroy() {
    // Without a socket Unregister() returns before it erases, so the loop below would never end.
    if (!tcp) return;
    while (!handlers.empty()) Unregister(std::string(handlers.begin()->first));
    tcp->CloseAsync();
}

void VertxBehaviour::queue(const BridgeMsg& frame) {
    tcp->SendAsync(writeRecord(frame));
}

void VertxBehaviour::dispatch(const RawTCP::Message& item) {
    if (item.connectFlag) {
        BeginPing();
        return EventDispatcher::instance().DispatchEvent(EventDef::Event_Reconnection);
    }
    // Received data clears the counters, a mere connection does not: a server that accepts and
    // then drops the line without a word still uses up the retries.
    retry = totalRetry = 0;
    if (!item.bytes.empty()) receive(item.bytes);
}

void VertxBehaviour::receive(std::string_view bytes) {
    std::string problem;
    const auto frame = readRecord<BridgeMsg>(bytes, KeyMatch::IgnoreCase, &problem);
    if (!frame) return Log::error("Unreadable event-bus frame: {}", problem);

    if (frame->type == "message") {
        deliver(*frame);
    } else if (frame->type == "pong") {
        pinged = true;
    } else if (frame->type == "err" && frame->failureCode == sessionLostCode) {
        SceneLoader::Instance()->Reload();
    } else if (frame->type == "err" && frame->address) {
        // The text is the body's if there is one, else the message's; even when empty it reaches
        // the handler as an error.
        answer(*frame->address, frame->body ? frame->body->msg : frame->message.value_or(""), {});
    }
}

void VertxBehaviour::deliver(const BridgeMsg& frame) {
    if (!frame.address || !frame.body) return Log::error("Event-bus message without an address or a body");
    if (const auto found = handlers.find(*frame.address); found != handlers.end()) {
        // A handler may register or unregister.
        const auto listed = found->second;
        for (const auto& handler : listed) handler(frame.body->msg);
    }
    answer(*frame.address, std::nullopt, frame.body->msg);
}

void VertxBehaviour::answer(const std::string& address, const std::optional<std::string>& error,
                            const std::string& result) {
    // Taken out of the map before it runs, so that it is called once and may itself make new
    // requests.
    if (const auto awaited = replyHandlers.extract(address)) awaited.mapped()(error, result);
}

void VertxBehaviour::Ping() {
    queue({.type = "ping"});
}

void VertxBehaviour::BeginPing() {
    stopRoutine(pingRoutine);
    pingRoutine = startRoutine(keepAlive());
}

Routine VertxBehaviour::keepAlive() {
    // Whole seconds, and at least 1: 5000 ms gives 5, while 1500 and 500 both give 1.
    const auto period = static_cast<float>(std::max(timeoutMilliSec / 1000, 1));
    while (isConnected()) {
        Ping();
        pinged = false;
        co_await seconds(period);
        if (!pinged) {
            // Cleared first, because replaceSocket() would otherwise stop this very routine while
            // it is running.
            pingRoutine = RoutineId::None;
            co_return Reconnect();
        }
    }
}

void VertxBehaviour::Reconnect() {
    if (!tcp || tcp->connecting()) return;
    if (retry < retryCnt) {
        replaceSocket();
        ++retry;
        return;
    }
    // With retryCnt at 3, three failures in a row each replace the socket; the fourth comes here
    // with retry at 3, so the hook is told 3, and 6 after another such round.
    totalRetry += std::exchange(retry, 0);
    if (!onRetry) {
        replaceSocket();
        return;
    }
    onRetry(totalRetry, Callback<>(*this, [this] { replaceSocket(); }));
}

bool VertxBehaviour::replaceSocket() {
    // The old connection's unanswered ping must not be held against the new one.
    stopRoutine(std::exchange(pingRoutine, RoutineId::None));
    cancelCalls(retryCall);
    const auto timeout = std::chrono::milliseconds(timeoutMilliSec);
    const auto made = std::chrono::steady_clock::now();
    tcp = std::make_unique<RawTCP>(host, port, bufSize, timeoutMilliSec);
    // A socket that cannot even be made (no descriptor left, an address that is not numeric) is an attempt that fails
    // like any other, at its time-out: retried at once, it would be tried again every frame. Only a failure of its
    // construction can close it before the time-out has passed.
    const bool failedAtOnce = tcp->closed() && std::chrono::steady_clock::now() - made < timeout;
    // The error is taken off the socket so that update() does not find it next frame and reconnect
    // before the delay is over.
    if (RawTCP::Message error; failedAtOnce && tcp->TryGet(error)) {
        callAfter(
            static_cast<float>(timeoutMilliSec) / 1000, [this] { Reconnect(); }, retryCall);
    }
    for (const auto& entry : handlers) queue({.type = "register", .address = entry.first});
    // Emptied before the handlers run: a request made by one of them belongs to the new socket and
    // must not be failed with the rest.
    const auto lost = std::exchange(replyHandlers, {});
    for (const auto& entry : lost) entry.second("connection error or time out", {});
    return !failedAtOnce;
}

}  // namespace orb
