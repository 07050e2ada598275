// How a stand-in server is set up.
#pragma once

#include <cstdint>
#include <filesystem>

#include "devserver/match/match_options.hpp"

namespace orb::dev {

// What the version record, the region lookup and the real-name service make of every player.
enum class RealName {
    Off,        // no check is required
    Elsewhere,  // required, but not in the player's region
    Ask,        // a well-formed identity number is accepted and gives the age
    Adult,      // known already
    Pending,    // an adult who is asked about again at every start
    Minor,      // known already, and under age
    Reject,     // every submission is refused
    Down,       // required, but the region lookup and the service fail
};

struct Options {
    std::filesystem::path dataDir;
    std::filesystem::path tablesDir;     // empty: assets/Config beside the program's folder
    std::filesystem::path settingsFile;  // written for the client; empty: settings.json in dataDir
    int httpPort = 0;                    // 0: any free port
    int tcpPort = 0;
    unsigned seed = 1;
    std::int64_t now = 0;  // the wall clock at the start, as Unix time in milliseconds
    RealName realName = RealName::Off;
    bool testButtons = false;
    MatchOptions match;
};

}  // namespace orb::dev
