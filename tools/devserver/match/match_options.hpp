// Fixes what a match would otherwise draw by lot, so that any case can be brought on screen.
#pragma once

#include <optional>
#include <vector>

#include "online/requests/board_records.hpp"

namespace orb::dev {

struct MatchOptions {
    std::optional<unsigned> seed;  // the same deal, falls and robot in every match
    std::optional<int> fieldRule;
    std::vector<int> battleRules;  // by RuleID, in place of the mode's own
    std::vector<Cell> board;       // laid over the deal
    std::optional<bool> playerFirst;
    int rounds = 5;
    int startEnergy = 0;  // of both sides; a client learns of it from that side's first result

    int robotWait = 3000;  // milliseconds of searching before a robot steps in
    std::optional<int> robotCard;
    std::vector<int> robotPerks;  // one or two, which the robot then uses at once
    // The robot passes for a player: its results come one at a time without think times, and its clock is pushed.
    bool liveRobot = false;
};

}  // namespace orb::dev
