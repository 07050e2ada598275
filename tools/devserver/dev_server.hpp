// The stand-in for every outside service, on loopback. Nothing is answered and no time passes except in `poll`, so a
// test can run it beside a client on one thread and one stepped clock.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devserver/core/player.hpp"
#include "devserver/options.hpp"

namespace orb::dev {

class BadLine;
class Hub;
class MatchService;

class DevServer {
public:
    // Listens and writes the client's settings file, or throws std::runtime_error saying why it cannot.
    explicit DevServer(Options options);
    ~DevServer();

    // Never blocks. `now` is the wall clock, as Unix time in milliseconds.
    void poll(std::int64_t now);

    // As given, with the ports and paths filled in and the clock of the last poll. A server made from these after this
    // one has gone carries on with the same players and sessions.
    const Options& options() const;

    // The rest is for tests.
    Hub& hub();
    MatchService& matches();
    // The player who logged in last; throws if nobody has. `commit` stores and pushes a change made to him.
    Player& lastPlayer();
    void commit(Player& player);
    // Sends the session push, as a login elsewhere would, and forgets the player's tokens.
    void endSessions(const Player& player);
    void cutConnections();
    // The line must outlive its use; null makes the connections sound again.
    void spoil(BadLine* line);
    // From now on the replies to requests at that address leave that much later than they are made; 0 for at once.
    void answerLate(const std::string& address, std::int64_t millis);
    // One entry for each registration of each open connection.
    std::vector<std::string> registrations() const;

private:
    struct Inside;
    std::unique_ptr<Inside> inside_;
};

}  // namespace orb::dev
