// Pairs those who search, with each other or with a robot, and takes each request of a match to its room.
#pragma once

#include <list>

#include "devserver/match/room.hpp"

namespace orb::dev {

class MatchService {
public:
    MatchService(Hub& hub, MatchOptions options);
    MatchService(const MatchService&) = delete;
    MatchService& operator=(const MatchService&) = delete;

    // A change holds from the next match on.
    MatchOptions& options() { return options_; }

    // The player's latest match, running or lately ended; null if there is none.
    Room* roomOf(const Player& player);
    // Searching or playing.
    bool isBusy(const Player& player);

    // A tournament's match: `first` moves first. `onProgress` is called from play's start on, last with a winner, and
    // may start further matches.
    Room& startMatch(Seat first, Seat second, std::vector<RuleItem> rules, Room::OnProgress onProgress);

    // Searches and cancellations of room type Tour go here. The first returns the reply's `errorCode`.
    std::function<int(Player&, const MatchReq&)> onTourRequest;
    std::function<bool(Player&)> onTourQuit;

private:
    struct Search {
        Seat seat;
        Millis since;
    };

    void serveSearches();
    void serveRooms();
    MatchResp search(Player& player, const MatchReq& request);
    bool cancelSearch(const Player& player);
    void pairSearches();
    void open(Seat searcher, Seat rival);
    void poll();

    Hub& hub_;
    MatchOptions options_;
    std::vector<Search> searches_;
    std::list<Room> rooms_;
};

}  // namespace orb::dev
