// The HTTP client: the handshake that yields the session's token and key, the enciphered login requests, and plain
// GETs for the start-up checks. In store-review mode it posts nothing.
#pragma once

#include "engine/scene/callback.hpp"
#include "framework/core/singleton_behaviour.hpp"
#include "online/http/pending_post.hpp"
#include "online/requests/cryption.hpp"

namespace orb {

class NetWork : public SingletonBehaviour<NetWork> {
public:
    using TextAction = std::function<void(const std::string&)>;

    NetWork(std::string url, int timeoutSeconds, std::string handshakeKey)
        : Url(std::move(url)), Timeout(timeoutSeconds), KEY(std::move(handshakeKey)) {}

    // Does nothing, and never calls back, while another handshake is under way.
    void Connect(const std::string& deviceId, const Object& owner, std::function<void(bool)> ConnectBackCall);

    // Null in store-review mode, where neither handler is ever called.
    std::shared_ptr<PendingPost> Send(const std::string& id, const std::string& json, const Object& owner,
                                      TextAction callbackHandler, std::function<void()> errorHandler);

    // Opens the event bus with this session's token and key.
    void InitTcpInfo(std::string tcpServer, int tcpPort);
    const std::string& GetToken() const { return _token; }
    bool connected() const { return _connected; }

    // A GET that succeeds only with status 200 and a body.
    static Routine Request(std::string url, TextAction successAction, std::function<void()> errorAction);

protected:
    void update() override { _requests.update(); }

private:
    bool adoptSession(const std::string& reply);
    void endHandshake(bool succeeded);

    std::string Url;
    int Timeout;
    std::string KEY;
    bool isConnecting = false;
    Callback<bool> connectBack;
    PendingPosts _requests;
    bool _connected = false;
    std::shared_ptr<const ICryption> _cryption = std::make_shared<NoCryption>();
    std::string _token;
    std::string _signKey;
    std::string _tcpServer;
    int _tcpPort = 0;
};

}  // namespace orb
