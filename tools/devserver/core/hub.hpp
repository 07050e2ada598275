// What the services of the stand-in server stand on: requests by address, pushes, the players, the tables, the clock
// and the dice. It knows no sockets, so a test can call a service through `request` and watch `onPublish`.
#pragma once

#include <filesystem>
#include <functional>
#include <random>
#include <utility>

#include "devserver/core/player.hpp"
#include "engine/json/record.hpp"
#include "online/requests/envelopes.hpp"

namespace orb::dev {

using Millis = std::int64_t;  // a span, or a Unix time

struct Tables;  // devserver/core/tables.hpp

// Thrown by a handler to refuse a request whose reply has no result code of its own.
struct Refusal {
    int code = 0;
    std::string why;

    Response response() const;
};

class Hub {
public:
    // With an empty `dataDir` the players are not stored.
    Hub(const Tables& tables, std::filesystem::path dataDir, unsigned seed, Millis now);

    // `handler(Player&, const Req&)` returns the reply record, or nothing. A malformed request never reaches it.
    template <class Req, class Handler>
    void on(const std::string& address, Handler handler) {
        handlers_[address] = [handler](Player& player, const std::string& json) -> std::string {
            const auto request = readRecord<Req>(json);
            if (!request) throw Refusal{400, "malformed request"};
            if constexpr (std::is_void_v<decltype(handler(player, *request))>) {
                handler(player, *request);
                return "{}";
            } else {
                return writeRecord(handler(player, *request));
            }
        };
    }
    template <class Req, class Reply>
    void on(const std::string& address, Reply (*handler)(Hub&, Player&, const Req&)) {
        on<Req>(address, [this, handler](Player& player, const Req& asked) { return handler(*this, player, asked); });
    }
    // For an address whose requests have no body.
    void onCommand(const std::string& address, std::function<void(Player&)> handler);

    // Reaches those registered at this moment and is not kept for others. A push made inside a handler goes out ahead
    // of the reply, as does the caller's record if the handler changed it.
    template <class Record>
    void push(const std::string& address, const Record& record) {
        publish(address, writeRecord(record));
    }
    void publish(const std::string& address, const std::string& json);
    // Whether a client is registered: the way to learn that one has followed a channel it was told of, or has gone.
    bool hasListener(const std::string& address) const;

    // Players stay where they are for the life of the hub.
    Player* findPlayer(const std::string& id);
    Player* findPlayerIf(const std::function<bool(const Player&)>& matches);
    void forEachPlayer(const std::function<void(Player&)>& visit);
    Player& addPlayer();
    // Stores the player and pushes his record, each only if it has changed. Done for the caller after every handler.
    void commit(Player& player);

    const Tables& tables() const { return tables_; }
    Millis now() const { return now_; }
    std::mt19937& dice() { return dice_; }
    int roll(int low, int high);  // both included
    std::string newId();          // unique but not secret

    void eachPoll(std::function<void()> step);

    // The side that the network, or a test, works.
    void poll(Millis now);
    // Empty if nothing answers at that address.
    std::optional<Response> request(Player& player, const std::string& address, const std::string& json);
    std::function<void(const std::string& address, const std::string& json)> onPublish;
    std::function<bool(const std::string& address)> isRegistered;  // unset: everybody listens
    // Unless it gives nothing, it answers a request in place of the service.
    std::function<std::optional<Response>(const std::string& address, const std::string& json)> intercept;

private:
    struct Entry {
        Player player;
        std::string stored, pushed;  // the JSON last written and last sent
    };

    const Tables& tables_;
    std::filesystem::path folder_;
    std::mt19937 dice_;
    Millis now_, startTime_;
    int idsGiven_ = 0;
    std::map<std::string, Entry> players_;
    std::map<std::string, std::function<std::string(Player&, const std::string&)>> handlers_;
    std::vector<std::function<void()>> steps_;
};

}  // namespace orb::dev
