// A hub with the lobby's services, the real tables and one new player, without sockets or files.
#pragma once

#include <gmock/gmock.h>

#include "devserver/lobby/accounts.hpp"
#include "devserver/lobby/progress.hpp"
#include "devserver/lobby/services.hpp"
#include "online/requests/addresses.hpp"
#include "online/requests/battle_records.hpp"
#include "online/requests/lobby_records.hpp"
#include "online/requests/result_codes.hpp"

namespace orb::dev {

// Runs the lobby in memory: a request goes in as JSON through `ask` or `refused`, and what the hub
// publishes ends up in `pushed`, the latest message per address. The first login happens while the
// members are being initialised, before the constructor body registers the services and the
// publish hook.
class LobbyFixture : public testing::Test {
protected:
    // Noon of day 20,000, so half a day more is exactly midnight and whole days keep the hour.
    static constexpr Millis start = 20'000 * millisPerDay + millisPerDay / 2;
    static inline const ADInfo advert{"0123", 1};

    LobbyFixture() {
        serveLobby(hub);
        hub.onPublish = [this](const std::string& address, const std::string& json) { pushed[address] = json; };
    }

    template <class Resp, class Req>
    Resp ask(const char* address, const Req& request) {
        const Response response = hub.request(player, address, writeRecord(request)).value();
        if (response.status != "success") throw std::runtime_error("refused: " + response.msg);
        return readRecord<Resp>(response.msg).value();
    }

    // Refused with the error envelope, and nothing changed.
    template <class Req>
    bool refused(const char* address, const Req& request) {
        // The whole player record is compared, so a request that fails halfway through a change
        // counts as not refused.
        const std::string before = writeRecord(player);
        return hub.request(player, address, writeRecord(request)).value().status != "success" &&
               writeRecord(player) == before;
    }

    LoginResp logInAt(Millis now) {
        tables.moveTimes(start, now);
        hub.poll(now);
        return logIn(hub, {false, true, "guest", ""}, "guest");
    }

    // The order of these members matters: the hub uses the tables, the login needs both, and
    // `detail` refers into the player.
    Tables tables = Tables::load();
    Hub hub{tables, {}, 7, start};
    Player& player = *hub.findPlayer(logInAt(start).playerId);
    DetailInfo& detail = player.detail;
    std::map<std::string, std::string> pushed;  // the last on each address
};

}  // namespace orb::dev
