// One knock-out bracket, from its first entrant to its champion. Robots fill the seats that players leave empty; a
// match between two of them is not played out, only scored.
#pragma once

#include "devserver/match/match_service.hpp"
#include "framework/tables/rows.hpp"
#include "online/requests/tour_records.hpp"

namespace orb::dev {

class Tournament {
public:
    Tournament(Hub& hub, MatchService& matches, TourItem offer);
    Tournament(const Tournament&) = delete;
    Tournament& operator=(const Tournament&) = delete;

    void join(Seat seat);
    // Frees the seat while the tournament waits; later, gives up every match that is still to come.
    void withdraw(const Player& player);
    // What the player has won and has not been shown yet.
    std::vector<DisplayItem> takePrize(const Player& player);
    void poll();

    const TourBattleInfo& state() const { return state_; }
    bool awaitsMatchOf(const Player& player) const;
    // Nobody is left in it, or it ended long ago.
    bool isStale() const;

private:
    struct Entrant {
        Seat seat;
        bool withdrawn = false, beaten = false;
        std::vector<DisplayItem> prize;
    };

    struct Pairing {
        std::array<Entrant*, 2> sides{};
        Millis nextStep = 0;
    };

    const Player* firstPlayer() const;
    void seatEntrants();
    void fillUp();
    void place(std::size_t position, Entrant& entrant);
    void advance(std::size_t match);
    void scoreRobotRound(std::size_t match);
    void show(std::size_t match, const MatchProgress& progress);
    void finish(Entrant& champion, Entrant& runnerUp);
    void broadcast();

    Hub& hub_;
    MatchService& matches_;
    TourItem offer_;
    TourBattleInfo state_;
    std::list<Entrant> entrants_;
    std::vector<Pairing> pairings_;  // beside state_.tourBattleRooms
    Entrant* champion_ = nullptr;
    Millis nextRobot_ = 0, nextBroadcast_ = 0, endedAt_ = 0;
    bool changed_ = false;
};

// Whether the offer's qualities and bans let that card play.
bool allowsCard(const TourItem& offer, const CardConfig& card);

}  // namespace orb::dev
