#include "devserver/net/login_gate.hpp"

#include "devserver/core/hub.hpp"
#include "online/requests/addresses.hpp"
#include "online/requests/cryption.hpp"

namespace orb::dev {
namespace {

// Both bodies are enciphered with `key`.
template <class Req, class Handler>
HttpAnswer exchange(const std::string& key, const std::string& body, Handler handler) {
    const Cryption cipher(key);
    const auto json = cipher.ConductDecrypt(body);
    const auto request = json ? readRecord<Req>(*json) : std::nullopt;
    const Response response =
        request ? Response{"success", writeRecord(handler(*request))} : Refusal{400, "malformed request"}.response();
    return {200, cipher.ConductEncryption(writeRecord(response)).value()};
}

}  // namespace

HttpAnswer LoginGate::answer(const HttpCall& call) {
    const auto asks = [&](const char* identifier) { return call.path == std::string("/") + identifier; };
    if (asks(HttpUrlConst::Connect)) {
        return exchange<ConnectReq>(handshakeKey_, call.body, [&](const ConnectReq&) {
            const Session session = sessions_.open();
            return ConnectResp{session.token, session.signKey};
        });
    }
    if (!asks(HttpUrlConst::SDKLogin) && !asks(HttpUrlConst::Login)) return {404, ""};
    const Session* session = sessions_.find(call.token);
    if (!session) return {401, ""};
    if (asks(HttpUrlConst::SDKLogin)) {
        return exchange<SDKLoginReq>(session->signKey, call.body,
                                     [&](const SDKLoginReq& request) { return platformLogin(*session, request); });
    }
    return exchange<LoginReq>(session->signKey, call.body,
                              [&](const LoginReq& request) { return login(*session, request); });
}

// There is no platform to ask, so any account that comes with a token is vouched for.
SDKLoginResp LoginGate::platformLogin(Session session, const SDKLoginReq& request) {
    if (request.sdkUserId.empty() || request.userToken.empty()) return {};
    session.platformUser = request.sdkUserId;
    sessions_.update(session);
    return {true, request.sdkUserId};
}

LoginResp LoginGate::login(Session session, const LoginReq& request) {
    LoginResp reply = logIn_(request, session.platformUser);
    if (reply.status != 0) return reply;
    session.playerId = reply.playerId;
    sessions_.update(session);
    sessions_.end(session.playerId, session.token);
    return reply;
}

}  // namespace orb::dev
