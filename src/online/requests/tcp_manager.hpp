// The request layer: how the rest of the client talks to the game server. Requests and replies travel enciphered,
// pushes in the clear. A handler is never called after its owner has gone; before `Init` everything is dropped.
//
//     TcpManager::Instance()->Send<RenameReq, RenameResp>(*this, TcpUrlConst::ReName, req,
//                                                         [this](const RenameResp& resp) { onRenamed(resp); });
#pragma once

#include <map>

#include "engine/json/record.hpp"
#include "framework/core/singleton_behaviour.hpp"
#include "online/requests/addresses.hpp"
#include "online/requests/cryption.hpp"

namespace orb {

class VertxBehaviour;

class TcpManager : public SingletonBehaviour<TcpManager> {
public:
    // Gets the server's refusal as it came, or the failure of the connection.
    using ErrorAction = std::function<void(const std::string& error)>;

    // Starts connecting in the background, and tries again without end. What is sent while a socket connects goes out
    // once the connection stands; what is sent while none can be made is lost, as at a reconnect.
    void Init(std::string host, int port, const std::string& token, const std::string& signKey);

    // A reply that cannot be read is logged and reaches neither handler.
    template <class ReqT, class RespT>
    void Send(const Object& owner, const std::string& url, const ReqT& req, std::function<void(RespT)> successAction,
              ErrorAction errorAction = {}) {
        request(owner, url, writeRecord(req), reading(std::move(successAction)), std::move(errorAction));
    }

    // These two await no reply. `errorAction` hears at once of a record that cannot go out: before `Init`, with the
    // connection down, or when it cannot be enciphered. One lost on the line goes unheard.
    template <class ReqT>
    void Send(const std::string& url, const ReqT& req, const ErrorAction& errorAction = {}) {
        post(url, writeRecord(req), errorAction);
    }
    void Send(const std::string& url);

    // Holds across reconnects. An owner has one handler for a channel, but each call registers with the server, which
    // then delivers every push once more.
    template <class MessageT>
    void Register(const Object& owner, const std::string& channel, std::function<void(MessageT)> messageHandler) {
        subscribe(owner, channel, reading(std::move(messageHandler)));
    }
    // Drops every handler of the channel.
    void Unregister(const std::string& channel);

    // The text without the session's secrets, fit for the log.
    std::string masked(std::string text) const;

    // Probes: read by the tests and the soak, never by the game.
    const VertxBehaviour& eventBus() const { return *_eventBus; }

protected:
    void awake() override;

private:
    // Hands a record's JSON to a typed handler; false, with the problem, if it is not such a record.
    using Reader = std::function<bool(const std::string& json, std::string& problem)>;

    template <class T>
    static Reader reading(std::function<void(T)> handler) {
        return [handler = std::move(handler)](const std::string& json, std::string& problem) {
            auto record = readRecord<T>(json, KeyMatch::IgnoreCase, &problem);
            if (record && handler) handler(std::move(*record));
            return record.has_value();
        };
    }

    void request(const Object& owner, const std::string& url, const std::string& json, Reader success,
                 ErrorAction errorAction);
    void onReply(const std::string& url, const std::string& body, const Reader& success,
                 const ErrorAction& errorAction) const;
    void post(const std::string& url, const std::string& json, const ErrorAction& errorAction);
    void subscribe(const Object& owner, const std::string& channel, Reader handler);
    Routine doStartEventBus();
    static void onRetry(int times, const std::function<void()>& action);

    std::string _host;
    int _port = 0;
    std::map<std::string, std::string> _headers;
    VertxBehaviour* _eventBus = nullptr;
    Cryption _cryption;
    std::vector<std::string> secrets_;
};

}  // namespace orb
