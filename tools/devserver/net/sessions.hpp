// The tokens given out by handshakes. They are stored, so that a client can reconnect to a restarted server.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/json/fields.hpp"

namespace orb::dev {

class Hub;

struct Session {
    std::string token;
    std::string signKey;
    std::string platformUser;  // whom the platform has vouched for
    std::string playerId;      // empty until a login is granted
    ORB_FIELDS(token, signKey, platformUser, playerId)
};

class Sessions {
public:
    Sessions(Hub& hub, const std::filesystem::path& dataDir);

    Session open();
    // Valid until the next change.
    const Session* find(const std::string& token) const;
    void update(const Session& session);
    // Ends every session of the player but `keptToken`, each with the push that restarts its client.
    void end(const std::string& playerId, const std::string& keptToken = {});

private:
    Hub& hub_;
    std::filesystem::path file_;
    std::vector<Session> sessions_;  // oldest first
};

}  // namespace orb::dev
