// One side of a match: a player with what they searched with, or a robot.
#pragma once

#include "devserver/core/hub.hpp"
#include "devserver/match/match_options.hpp"
#include "online/requests/battle_records.hpp"

namespace orb::dev {

struct Seat {
    Player* player = nullptr;  // null for a robot
    MatchReq request;
    BattlePlayer shown;  // as both clients see this side
};

Seat playerSeat(const Hub& hub, Player& player, const MatchReq& request);

// A robot of about the rival's rank. Its card is one of `cards`, or else one that the rival could own.
Seat robotSeat(Hub& hub, const MatchOptions& options, const Player& rival, std::vector<int> cards = {});

}  // namespace orb::dev
