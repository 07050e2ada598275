// What every request, reply and push travels in: the frame of the event-bus bridge and the envelopes inside its body.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/json/fields.hpp"

namespace orb {

struct BridgeBody {
    std::string msg;
    ORB_FIELDS(msg)
};

struct BridgeMsg {
    std::string type;
    std::optional<std::string> address;
    std::optional<std::string> replyAddress;
    std::optional<std::string> message;  // the failure text of an "err" frame without a body
    int failureCode = 0;
    std::optional<BridgeBody> body;
    std::optional<std::map<std::string, std::string>> headers;
    ORB_FIELDS(type, address, replyAddress, message, failureCode, body, headers)
};

// A reply, on the event bus or over HTTP.
struct Response {
    std::string status;  // "success", or anything else for a refusal
    std::string msg;     // the JSON of the reply record, or of a NetError
    ORB_FIELDS(status, msg)
};

struct NetError {
    int errorCode = 0;
    std::string errorMsg;
    int action = 0;
    ORB_FIELDS(errorCode, errorMsg, action)
};

// A push.
struct RegisterMsg {
    std::string msg;  // the JSON of the pushed record
    std::int64_t time = 0;
    ORB_FIELDS(msg, time)
};

}  // namespace orb
