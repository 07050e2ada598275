// What is made at the first run in a data folder and holds from then on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/json/fields.hpp"

namespace orb::dev {

struct Installation {
    std::string handshakeKey;
    std::string localKey;   // only handed on to the client
    std::string appSecret;  // of the real-name service
    std::int64_t firstRun = 0;
    ORB_FIELDS(handshakeKey, localKey, appSecret, firstRun)

    static Installation open(const std::filesystem::path& dataDir, std::int64_t now);
};

}  // namespace orb::dev
