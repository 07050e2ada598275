#include "devserver/net/sessions.hpp"

#include <algorithm>

#include "devserver/core/hub.hpp"
#include "devserver/core/record_file.hpp"
#include "engine/crypto/encoding.hpp"
#include "engine/crypto/guid.hpp"
#include "online/requests/addresses.hpp"
#include "online/requests/login_records.hpp"

namespace orb::dev {

Sessions::Sessions(Hub& hub, const std::filesystem::path& dataDir) : hub_(hub), file_(dataDir / "sessions.json") {
    if (std::filesystem::exists(file_)) sessions_ = loadRecord<std::vector<Session>>(file_);
}

Session Sessions::open() {
    // A player has one session at most, so only those that never logged in can pile up.
    constexpr int maxWithoutLogin = 64;
    const auto withoutLogin = [](const Session& session) { return session.playerId.empty(); };
    if (std::ranges::count_if(sessions_, withoutLogin) >= maxWithoutLogin) {
        sessions_.erase(std::ranges::find_if(sessions_, withoutLogin));
    }
    sessions_.push_back({newGuidDigits(), toHex(randomBytes(16))});
    saveRecord(file_, sessions_);
    return sessions_.back();
}

const Session* Sessions::find(const std::string& token) const {
    const auto found = std::ranges::find(sessions_, token, &Session::token);
    return found == sessions_.end() ? nullptr : &*found;
}

void Sessions::update(const Session& session) {
    std::ranges::replace_if(
        sessions_, [&](const Session& old) { return old.token == session.token; }, session);
    saveRecord(file_, sessions_);
}

void Sessions::end(const std::string& playerId, const std::string& keptToken) {
    const auto ends = [&](const Session& session) {
        return session.playerId == playerId && session.token != keptToken;
    };
    for (const Session& session : sessions_) {
        if (ends(session)) hub_.push(TcpUrlConst::GetLoginInfo + session.token, SessionMessage{"logged in elsewhere"});
    }
    if (std::erase_if(sessions_, ends) > 0) saveRecord(file_, sessions_);
}

}  // namespace orb::dev
