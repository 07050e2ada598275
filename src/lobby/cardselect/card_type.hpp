// What the card screen is opened for: ShowUI("ui_card", {CardType{...}}).
#pragma once

#include "online/requests/battle_records.hpp"

namespace orb {

struct CardType {
    BattleType Type = BattleType::Normal;
    std::vector<int> AllowQuality{};  // a tournament's; empty allows all
    std::vector<int> BanCardID{};     // a tournament's
    int DefaultID = 0;                // selected on entry, except for a tournament
    int TourType = 0;
};

}  // namespace orb
