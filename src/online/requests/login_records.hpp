// The HTTP handshake and login, and the pushes that concern the session.
#pragma once

#include <string>
#include <vector>

#include "engine/json/fields.hpp"
#include "framework/tables/config_data_item.hpp"
#include "framework/tables/rewards.hpp"
#include "online/requests/rule_item.hpp"

namespace orb {

struct ConnectReq {
    std::string deviceId;
    ORB_FIELDS(deviceId)
};

struct ConnectResp {
    // The session token also completes the GetLoginInfo address: a token "abc" gives
    // "publish.session.abc".
    std::string token;
    std::string signKey;
    ORB_FIELDS(token, signKey)
};

struct SDKLoginReq {
    std::string sdkUserId;
    std::string userToken;
    ORB_FIELDS(sdkUserId, userToken)
};

struct SDKLoginResp {
    bool success = false;
    // A platform user id, the kind that LoginReq takes as loginUser when isGuestLogin is set.
    std::string sdkUserId;
    ORB_FIELDS(success, sdkUserId)
};

struct LoginReq {
    bool isRegister = false;
    bool isGuestLogin = false;  // loginUser is a platform user id
    std::string loginUser;
    std::string loginPwd;
    ORB_FIELDS(isRegister, isGuestLogin, loginUser, loginPwd)
};

// The value is text whatever the type, so a record inside it needs a second JSON parse.
struct DataItem {
    std::string dataType;
    std::string dataValue;
    ORB_FIELDS(dataType, dataValue)
};

struct LoginResp {
    // Check this before the rest: after a refusal the server address and port may still be at
    // their defaults.
    int status = 0;  // 0 when granted
    std::string tcpServer;
    int tcpPort = 0;
    std::string playerId;
    bool isNewPlayer = false;
    // Make sure that the list is not empty before taking the first item.
    std::vector<DataItem> dataItemList;  // the first holds the JSON of the DetailInfo
    std::vector<ConfigDataItem> configList;
    std::vector<RuleItem> rules;
    bool isLotteryOpen = false;
    int unlockDailyModeCup = 0;
    std::vector<DisplayItem> seasonRewards;
    std::vector<DisplayItem> monthCardRewards;
    ORB_FIELDS(status, tcpServer, tcpPort, playerId, isNewPlayer, dataItemList, configList, rules, isLotteryOpen,
               unlockDailyModeCup, seasonRewards, monthCardRewards)
};

struct SessionMessage {
    std::string result;
    ORB_FIELDS(result)
};

// The same flag as LoginResp::isLotteryOpen, sent again as a push. Its address has no closing full
// stop and so takes no player id.
struct AcrivityState {
    bool isLotteryOpen = false;
    ORB_FIELDS(isLotteryOpen)
};

}  // namespace orb
