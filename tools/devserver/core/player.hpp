// All that the server keeps of one player: the record that the client sees, and what only the server needs.
#pragma once

#include "online/requests/detail_info.hpp"

namespace orb::dev {

// Cards or perks on offer, which the player may draw anew before taking them.
struct Pick {
    std::string boxId;
    std::vector<std::string> itemIds;
    int rerollsLeft = 0;
    ORB_FIELDS(boxId, itemIds, rerollsLeft)
};

struct Career {
    int matches = 0;
    int bestScore = 0;
    int bestStreak = 0;
    int toursWon = 0;
    ORB_FIELDS(matches, bestScore, bestStreak, toursWon)
};

struct Player {
    std::string id;
    std::string platformUser;  // either of these two may be empty
    std::string account;
    std::string passwordHash;
    DetailInfo detail;
    Career career;
    std::map<std::string, Pick> picks;          // by uuid
    std::map<std::string, std::string> orders;  // the product of each unpaid order
    int goldToDouble = 0;                       // what an advert after the last match would add
    std::int64_t lastMonthCardDay = 0;
    int verifiedAge = 0;  // 0 until the real-name service knows the player
    ORB_FIELDS(id, platformUser, account, passwordHash, detail, career, picks, orders, goldToDouble, lastMonthCardDay,
               verifiedAge)
};

}  // namespace orb::dev
