// The settings file: where the servers are, the keys shared with them, and what the desktop host reports.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/json/fields.hpp"

namespace orb {

struct HostSettings {
    std::string versionUrl;
    std::string payUrl;  // with none, a payment goes nowhere
    int appId = 0;
    int subAppId = 0;
    bool checkAudit = false;
    std::string auditTime;  // "yyyy-MM-dd": store-review mode holds until that day
    ORB_FIELDS(versionUrl, payUrl, appId, subAppId, checkAudit, auditTime)
};

struct Settings {
    std::string httpUrl;
    int httpTimeout = 10;      // seconds
    std::string handshakeKey;  // 16 hexadecimal digits
    std::string localKey;      // 32 decimal digits
    std::string realNameUrl;
    std::string geoUrl;
    std::string deviceId;
    bool testButtons = false;  // the GM panel, the battle's test buttons and the wheel's key P
    HostSettings host;
    ORB_FIELDS(httpUrl, httpTimeout, handshakeKey, localKey, realNameUrl, geoUrl, deviceId, testButtons, host)
};

// One line that names the key at fault, never its value.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Both throw SettingsError.
Settings parseSettings(std::string_view json);
Settings loadSettings(const std::filesystem::path& file);

}  // namespace orb
