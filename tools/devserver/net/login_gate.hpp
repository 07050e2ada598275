// The game's three HTTP requests: the handshake, the platform login and the login.
#pragma once

#include "devserver/net/http_front.hpp"
#include "devserver/net/sessions.hpp"
#include "online/requests/login_records.hpp"

namespace orb::dev {

class LoginGate {
public:
    using LogIn = std::function<LoginResp(const LoginReq&, const std::string& platformUser)>;

    LoginGate(Sessions& sessions, std::string handshakeKey, LogIn logIn)
        : sessions_(sessions), handshakeKey_(std::move(handshakeKey)), logIn_(std::move(logIn)) {}

    HttpAnswer answer(const HttpCall& call);

private:
    SDKLoginResp platformLogin(Session session, const SDKLoginReq& request);
    LoginResp login(Session session, const LoginReq& request);

    Sessions& sessions_;
    std::string handshakeKey_;
    LogIn logIn_;
};

}  // namespace orb::dev
