/*
 * Posts enciphered JSON and steps the pending requests once a frame. Connect() enciphers with the
 * handshake key; its reply brings a token and a sign key, and later posts carry that token and use
 * a cipher made from that key. InitTcpInfo() hands both to the event bus, so it belongs after a
 * successful handshake. The static Request() stands apart from all this: it is a plain GET, polled
 * by a coroutine, with neither token nor cipher.
 */
#include "online/http/net_work.hpp"

#include "engine/crypto/aes.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "online/requests/login_records.hpp"
#include "online/requests/masking.hpp"
#include "online/requests/tcp_manager.hpp"
#include "online/sdk/sdk_manager.hpp"

namespace orb {
namespace {

constexpr int netErrorCode = 1000;
constexpr float getTimeout = 5;

class Request final : public PendingPost {
public:
    Request(WebCall call, std::shared_ptr<const ICryption> cryption, Callback<const std::string&> callbackHandler,
            Callback<> errorHandler)
        : PendingPost(std::move(call)),
          _cryption(std::move(cryption)),
          _callbackHandler(std::move(callbackHandler)),
          _errorHandler(std::move(errorHandler)) {}

private:
    void onBody(const std::string& body) override {
        const auto json = _cryption->ConductDecrypt(body);
        const auto response = json ? readRecord<Response>(*json, KeyMatch::Exact) : std::nullopt;
        if (response && response->status == "success") return _callbackHandler(response->msg);

        // A refusal carries its reason as JSON inside msg. It is stored before the handler runs,
        // because the handler gets no argument and the reason can only be read through error().
        if (response) _error = readRecord<NetError>(response->msg, KeyMatch::Exact);
        Log::error("The HTTP request {}", response ? "was refused" : "got a reply that cannot be read");
        _errorHandler();
    }

    void onFailure(Failure) override {
        recordNetError(netErrorCode);
        _errorHandler();
    }

    std::shared_ptr<const ICryption> _cryption;  // the client's own may change before the reply comes
    Callback<const std::string&> _callbackHandler;
    Callback<> _errorHandler;
};

}  // namespace

void NetWork::Connect(const std::string& deviceId, const Object& owner, std::function<void(bool)> ConnectBackCall) {
    if (SDKManager::Instance()->InAudit()) return ConnectBackCall(true);
    // Tests and sets the flag in one step; endHandshake() clears it again on success and failure
    // alike.
    if (std::exchange(isConnecting, true)) return;

    connectBack = {owner, std::move(ConnectBackCall)};
    _connected = false;
    // An earlier session may have left its own key in place, and the handshake must go out under
    // KEY.
    _cryption = std::make_shared<Cryption>(KEY);
    // Bound to this object rather than to the caller, whose handler waits in connectBack until
    // endHandshake() passes it the result.
    Send(
        HttpUrlConst::Connect, writeRecord(ConnectReq{deviceId}, AbsentText::Empty), *this,
        [this](const std::string& reply) { endHandshake(adoptSession(reply)); }, [this] { endHandshake(false); });
}

bool NetWork::adoptSession(const std::string& reply) {
    const auto session = readRecord<ConnectResp>(reply, KeyMatch::Exact);
    // Checked before anything is assigned, so a bad reply leaves the former token and sign key
    // untouched.
    if (!session || !isAesKey(session->signKey)) {
        Log::error("The handshake reply holds no usable sign key");
        return false;
    }
    _token = session->token;
    _signKey = session->signKey;
    _cryption = std::make_shared<Cryption>(_signKey);
    return true;
}

void NetWork::endHandshake(bool succeeded) {
    _connected = succeeded;
    isConnecting = false;
    // The handler is moved out and the flags are set before it is called, so it may start another
    // handshake from within.
    std::exchange(connectBack, {})(succeeded);
}

std::shared_ptr<PendingPost> NetWork::Send(const std::string& id, const std::string& json, const Object& owner,
                                           TextAction callbackHandler, std::function<void()> errorHandler) {
    if (SDKManager::Instance()->InAudit()) return nullptr;
    Log::error("id:{}", id);

    WebCall call{Url, "", {{"Content-Type", "application/json;charset=utf-8"}, {"token", _token}}};
    // Without JSON the id travels in a "url" header and the body stays empty; with JSON the id is
    // appended to the address and the enciphered text is the body.
    if (json.empty()) {
        call.headers.emplace_back("url", id);
    } else {
        call.url += id;
        call.postBody = _cryption->ConductEncryption(json).value_or("");
    }
    // The name is qualified because plain Request means the static member function here.
    auto request = std::make_shared<orb::Request>(std::move(call), _cryption,
                                                  Callback<const std::string&>(owner, std::move(callbackHandler)),
                                                  Callback<>(owner, std::move(errorHandler)));
    _requests.start(request, static_cast<float>(Timeout));
    return request;
}

void NetWork::InitTcpInfo(std::string tcpServer, int tcpPort) {
    _tcpServer = std::move(tcpServer);
    _tcpPort = tcpPort;
    TcpManager::Instance()->Init(_tcpServer, _tcpPort, _token, _signKey);
}

// The url and the handlers are taken by value so that they live in the coroutine's frame while it
// waits across frames.
Routine NetWork::Request(std::string url, TextAction successAction, std::function<void()> errorAction) {
    const WebCall call{.url = url, .timeoutSeconds = getTimeout};
    const WebRequest request = engine().web().send(call);
    while (!request.reply()) co_await nextFrame();

    const WebReply& reply = *request.reply();
    if (!reply.failed() && reply.statusCode == 200 && !reply.body.empty()) {
        Log::info("{}", maskMember(reply.body, "AppSecret"));
        co_return successAction(reply.body);
    }
    Log::error("isHttpError:{0},isNetworkError:{1}", reply.isHttpError, reply.isNetworkError);
    Log::error("responseCode:{0},error:{1}", reply.statusCode, reply.error);
    // The error action may be left empty; the success action is called untested and must be set.
    if (errorAction) errorAction();
}

}  // namespace orb
