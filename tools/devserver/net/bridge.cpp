/*
 * Links the connections to the hub in both directions. A frame read in poll() goes through
 * dispatch() to serve(), which finds the player by token, decrypts the body, asks the hub and
 * encrypts the reply. What the hub publishes comes back through its callbacks and is delivered to
 * whoever registered the address. Delayed results and late replies wait in maps ordered by due
 * time, which poll() empties before it reads new frames.
 */
#include "devserver/net/bridge.hpp"

#include "devserver/core/hub.hpp"
#include "devserver/net/bad_line.hpp"
#include "devserver/net/sessions.hpp"
#include "online/requests/cryption.hpp"

namespace orb::dev {
namespace {

struct MessageFrame {
    std::string type = "message";
    std::string address;
    std::map<std::string, std::string> headers;
    BridgeBody body;
    bool send = true;
    ORB_FIELDS(type, address, headers, body, send)
};

struct FailureFrame {
    std::string type = "err";
    std::string address, sourceAddress;
    int failureCode = 0;
    std::string failureType, message;
    ORB_FIELDS(type, address, sourceAddress, failureCode, failureType, message)
};

std::string messageFrame(const std::string& address, std::string msg) {
    return writeRecord(MessageFrame{.address = address, .body = {std::move(msg)}});
}

// The request must have an address; dispatch() has checked that before serve() runs.
std::string failureFrame(const BridgeMsg& request, int code, const char* type, std::string message) {
    return writeRecord(FailureFrame{"err", request.replyAddress.value_or(""), *request.address, code, type, message});
}

// `what` goes into the JSON unescaped, so it must be a plain word without quotes or backslashes.
std::string protocolError(const std::string& what) {
    return R"({"type":"err","message":")" + what + "\"}";
}

std::string tokenOf(const BridgeMsg& frame) {
    return frame.headers && frame.headers->contains("token") ? frame.headers->at("token") : "";
}

}  // namespace

Bridge::Bridge(Hub& hub, const Sessions& sessions, int port) : hub_(hub), sessions_(sessions), listener_(port) {
    hub_.onPublish = [this](const std::string& address, const std::string& json) { publish(address, json); };
    hub_.isRegistered = [this](const std::string& address) { return registered_.contains(address); };
}

// The callbacks hold `this`, so they are withdrawn before the bridge goes. The hub must outlive
// it.
Bridge::~Bridge() {
    hub_.onPublish = nullptr;
    hub_.isRegistered = nullptr;
}

void Bridge::poll() {
    while (!delayed_.empty() && delayed_.begin()->first <= hub_.now()) {
        // Taken out of the map before it is delivered, so it is sent once. Entries due at the same
        // time keep the order in which they were added.
        const auto [address, json] = delayed_.extract(delayed_.begin()).mapped();
        deliver(address, json);
    }
    while (!lateReplies_.empty() && lateReplies_.begin()->first <= hub_.now()) {
        const auto [to, frame] = lateReplies_.extract(lateReplies_.begin()).mapped();
        listener_.send(to, frame);
    }
    listener_.poll(hub_.now(), [this](ConnectionId from, const std::string& text) { dispatch(from, text); });
    // Closed connections lose their registrations here, after reading, so that isRegistered stops
    // vouching for them.
    std::erase_if(registered_, [this](const auto& entry) { return !listener_.isOpen(entry.second); });
}

void Bridge::cutConnections() {
    listener_.closeAll();
    // Cleared at once, or the addresses would count as registered until the next poll.
    registered_.clear();
}

std::vector<std::string> Bridge::registrations() const {
    std::vector<std::string> addresses;
    for (const auto& [address, connection] : registered_) addresses.push_back(address);
    return addresses;
}

void Bridge::dispatch(ConnectionId from, const std::string& text) {
    const auto frame = readRecord<BridgeMsg>(text, KeyMatch::Exact);
    if (!frame) {
        listener_.send(from, protocolError("invalid_json"));
    } else if (frame->type == "ping") {
        // Answered before the address is checked, since a ping needs none.
        listener_.send(from, R"({"type":"pong"})");
    } else if (!frame->address) {
        listener_.send(from, protocolError("missing_address"));
    } else if (frame->type == "send") {
        serve(from, *frame);
    } else if (frame->type == "register") {
        registered_.emplace(*frame->address, from);
    } else if (frame->type == "unregister") {
        // Both address and connection must match, so a client cannot end another's registration.
        // If it registered twice, both entries go.
        const decltype(registered_)::value_type entry{*frame->address, from};
        if (std::erase_if(registered_, [&](const auto& other) { return other == entry; }) == 0) {
            listener_.send(from, protocolError("unknown_address"));
        }
    } else {
        listener_.send(from, protocolError("unknown_type"));
    }
}

void Bridge::serve(ConnectionId from, const BridgeMsg& frame) {
    const Session* session = sessions_.find(tokenOf(frame));
    Player* player = session ? hub_.findPlayer(session->playerId) : nullptr;
    if (!player) {
        // Code 1 sends the client back to its login.
        listener_.send(from, failureFrame(frame, 1, "RECIPIENT_FAILURE", "invalid token"));
        return;
    }

    const Cryption cipher(session->signKey);
    const std::string body = frame.body.value_or(BridgeBody{}).msg;
    // An empty body is passed on without decryption. One that cannot be decrypted never reaches
    // the hub, and the refusal is encrypted like any other response.
    const auto json = body.empty() ? std::optional(body) : cipher.ConductDecrypt(body);
    const auto response =
        json ? hub_.request(*player, *frame.address, *json) : Refusal{400, "unreadable body"}.response();
    // Comes after the request on purpose: a sender who wants no reply still has it carried out.
    if (!frame.replyAddress) return;
    std::string reply =
        response ? messageFrame(*frame.replyAddress, cipher.ConductEncryption(writeRecord(*response)).value())
                 : failureFrame(frame, -1, "NO_HANDLERS", "No handlers for address " + *frame.address);
    // Only the reply waits. The request has been served by now, so whatever it made the hub
    // publish can arrive first. With a lateness of 500, a request served at 10,000 is answered by
    // the first poll from 10,500 on.
    if (const auto late = lateness_.find(*frame.address); late != lateness_.end() && late->second > 0) {
        lateReplies_.emplace(hub_.now() + late->second, std::pair(from, std::move(reply)));
    } else {
        listener_.send(from, reply);
    }
}

void Bridge::publish(const std::string& address, const std::string& json) {
    BadLine* line = listener_.badLine;
    const bool isResult = address.starts_with("publish.battle.") || address.starts_with("publish.useProp.");
    // Without a bad line, or for anything but a result, this is None and the message is delivered
    // at once.
    switch (line && isResult ? line->faultOfResult() : BadLine::None) {
        case BadLine::Drop: break;
        // Falls through to Delay, so the second copy comes 20 to 3,000 ms after the first.
        case BadLine::Repeat: deliver(address, json); [[fallthrough]];
        case BadLine::Delay: delayed_.emplace(hub_.now() + line->pauseMillis(), std::pair(address, json)); break;
        default: deliver(address, json);
    }
}

void Bridge::deliver(const std::string& address, const std::string& json) {
    // Stamped on delivery, so a delayed result carries the time at which it is sent rather than
    // published. If nobody is registered by then, it is gone.
    const std::string frame = messageFrame(address, writeRecord(RegisterMsg{json, hub_.now()}));
    const auto [first, last] = registered_.equal_range(address);
    for (auto entry = first; entry != last; ++entry) listener_.send(entry->second, frame);
}

}  // namespace orb::dev
