// What the outside services answer during start-up: the version record, the region lookup and the real-name check.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/fields.hpp"

namespace orb {

struct VersionJson {
    int Version = 0;
    int UpdateType = 0;
    std::string UpdateURL;
    int Audit = 0;
    int CheckIds = 0;  // 1 when the real-name check is required
    int Guide = 0;
    int WeChat = 0;
    std::string AppSecret;  // enciphered with the handshake key
    std::vector<std::string> regionNames;
    ORB_FIELDS(Version, UpdateType, UpdateURL, Audit, CheckIds, Guide, WeChat, AppSecret, regionNames)
};

struct IPInfo {
    std::string status;
    std::string country;
    std::string query;
    std::string regionName;
    ORB_FIELDS(status, country, query, regionName)
};

struct idsInfo {
    std::string md5_id_card;
    ORB_FIELDS(md5_id_card)
};

struct IDInfo {
    std::string real_name;
    std::string id_card;
    int age = 0;
    int status = 0;  // 0 not verified, 2 to be asked about again at the next start
    idsInfo ids;
    std::string pi;
    ORB_FIELDS(real_name, id_card, age, status, ids, pi)
};

struct CheckIDResp {
    int code = 0;  // 0 on success
    std::optional<IDInfo> data;
    std::string msg;
    ORB_FIELDS(code, data, msg)
};

}  // namespace orb
