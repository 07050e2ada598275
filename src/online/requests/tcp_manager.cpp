/*
 * Sends enciphered records over the event bus and turns what comes back into typed records or
 * error calls. `awake` finds the bus first; `Init` then sets the address, headers and cipher and
 * starts the routine that connects. A request leaves through `request`, and its answer passes
 * through `onReply`, which deciphers it, unwraps the envelope, checks the status and hands the
 * inner JSON to a Reader. Pushes go from `subscribe` straight to a Reader after unwrapping another
 * envelope. Message texts are logged through `masked`, which relies on the secrets that `Init`
 * collects.
 */
#include "online/requests/tcp_manager.hpp"

#include "engine/log.hpp"
#include "online/eventbus/vertx_behaviour.hpp"
#include "online/requests/envelopes.hpp"
#include "online/requests/masking.hpp"

namespace orb {
namespace {

constexpr int socketBufferSize = 4096;
constexpr int timeoutMilliSec = 10000;
constexpr int reconnectsPerRetryHook = 5;

}  // namespace

void TcpManager::awake() {
    SingletonBehaviour::awake();
    _eventBus = node().get<VertxBehaviour>();
    // The sending and registering methods use `_eventBus` without a check, so it has to be set
    // here, by reuse or by adding the component.
    if (!_eventBus) _eventBus = &node().add<VertxBehaviour>();
}

void TcpManager::Init(std::string host, int port, const std::string& token, const std::string& signKey) {
    _host = std::move(host);
    _port = port;
    _headers = {{"token", token}};
    _cryption = Cryption(signKey);
    // Appended, not replaced: after a second `Init` the former token and key are still masked,
    // since late log lines may contain them.
    secrets_.insert(secrets_.end(), {token, signKey});
    // Ends a wait left over from an earlier `Init`, so that only one routine watches the
    // connection.
    stopRoutines();
    startRoutine(doStartEventBus());
}

Routine TcpManager::doStartEventBus() {
    const auto result =
        _eventBus->Connect(_host, _port, socketBufferSize, timeoutMilliSec, reconnectsPerRetryHook, onRetry);
    // The bus tries again after its time-out, as after any failed attempt.
    if (result == VertxBehaviour::ConnectResult::networkError) {
        Log::error("No socket can be opened to the event bus at {} port {}", _host, _port);
    }
    while (!_eventBus->isConnected()) co_await nextFrame();
    Log::info("The event bus is connected");
}

// The count is ignored and the retry goes ahead at once, without asking the player.
void TcpManager::onRetry(int, const std::function<void()>& action) {
    if (action) action();
}

void TcpManager::request(const Object& owner, const std::string& url, const std::string& json, Reader success,
                         ErrorAction errorAction) {
    auto body = _cryption.ConductEncryption(json);
    if (!body) return;
    // Only the bridge client on this same node calls this, so `this` is alive whenever it runs.
    auto handler = [this, url, success = std::move(success), errorAction = std::move(errorAction)](
                       const std::optional<std::string>& error, const std::string& result) {
        // An error here means that no answer came. A refusal by the server arrives as an ordinary
        // reply and is sorted out in `onReply`.
        if (!error) return onReply(url, result, success, errorAction);
        Log::info("url: {0}, TimeOut!!!!!", url);
        if (errorAction) errorAction(masked(*error));
    };
    _eventBus->Request(url, _headers, std::move(*body), {owner, std::move(handler)});
}

void TcpManager::onReply(const std::string& url, const std::string& body, const Reader& success,
                         const ErrorAction& errorAction) const {
    // Holds the reason for the first step that can fail. `readRecord` and the Reader receive the
    // same string for their own reasons, so the last log line names the step that stopped the
    // reply.
    std::string problem = "it cannot be deciphered";
    const auto json = _cryption.ConductDecrypt(body);
    const auto response = json ? readRecord<Response>(*json, KeyMatch::IgnoreCase, &problem) : std::nullopt;
    // A refusal is a readable envelope with another status. It must leave here, because its `msg`
    // is an error text and not the record that the Reader expects.
    if (response && response->status != "success") {
        Log::error("url: {0}, error: {1}", url, masked(*json));
        if (errorAction) errorAction(masked(response->msg));
        return;
    }
    if (response) Log::info("url: {0}, msg: {1}", url, masked(*json));
    if (!response || !success(response->msg, problem)) Log::error("url: {0}, unreadable reply: {1}", url, problem);
}

void TcpManager::post(const std::string& url, const std::string& json, const ErrorAction& errorAction) {
    auto body = _cryption.ConductEncryption(json);
    // The optional stays engaged after its content has been moved out, so `body` still tells below
    // whether enciphering or sending failed.
    if (body && _eventBus->Send(url, _headers, std::move(*body))) return;
    if (!errorAction) return;
    // Only `Init` fills the headers, so an empty map means that it has not run. Tested first, this
    // reason wins whichever step failed.
    if (_headers.empty()) return errorAction("the event bus is not started");
    errorAction(body ? "connection error or time out" : "the record cannot be enciphered");
}

void TcpManager::Send(const std::string& url) {
    _eventBus->Send(url, _headers, "");
}

void TcpManager::subscribe(const Object& owner, const std::string& channel, Reader handler) {
    _eventBus->Register(channel, owner, [this, channel, handler = std::move(handler)](const std::string& text) {
        Log::info("channel: {0}, msg: {1}", masked(channel), masked(text));
        std::string problem;
        // `problem` is filled by whichever fails, the envelope or the record inside it; the
        // short-circuit keeps the handler from an envelope that could not be read.
        const auto push = readRecord<RegisterMsg>(text, KeyMatch::IgnoreCase, &problem);
        if (push && handler(push->msg, problem)) return;
        Log::error("channel: {0}, unreadable push: {1}", masked(channel), problem);
    });
}

void TcpManager::Unregister(const std::string& channel) {
    _eventBus->Unregister(channel);
}

std::string TcpManager::masked(std::string text) const {
    for (const auto& secret : secrets_) text = maskSecret(text, secret);
    return text;
}

}  // namespace orb
