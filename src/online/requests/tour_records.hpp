// The tournaments on offer and the pushed state of a running one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/fields.hpp"
#include "framework/tables/rewards.hpp"
#include "online/requests/rule_item.hpp"

namespace orb {

// Numbered from 1, so the value-initialised `status{}` of a TourBattleInfo is 0 and matches no
// enumerator until a record fills it.
enum class TourBattleStatus { Waiting = 1, Started = 2, End = 3 };
// State of one match. The numbers differ from those of the whole tournament: Waiting is 2 here and
// 1 there, End is 5 here and 3 there, so a value must not be cast from one to the other.
enum class BattleStatus { NoPlayer = 0, WaitingForPlayer = 1, Waiting = 2, Starting = 3, Started = 4, End = 5 };

struct TourReq {
    ORB_FIELDS()
};

// One tournament on offer. `ORB_FIELDS` repeats each member, so a new one has to be entered in
// both places.
struct TourItem {
    int tourType = 0;
    int playerCount = 0;
    std::int64_t endTime = 0;
    std::vector<int> qualities;
    std::vector<std::string> qualityIcons;
    std::vector<RuleItem> rules;
    std::vector<int> bannedCards;
    std::vector<int> bannedFieldCards;
    std::vector<RewardItem> rewardItems;
    std::string icon;
    int iconNum = 0;
    ORB_FIELDS(tourType, playerCount, endTime, qualities, qualityIcons, rules, bannedCards, bannedFieldCards,
               rewardItems, icon, iconNum)
};

struct TourResp {
    std::vector<TourItem> tourItems;
    ORB_FIELDS(tourItems)
};

struct TourPlayerRoom {
    std::string roomId;
    ORB_FIELDS(roomId)
};

struct TourBattlePlayer {
    std::string playerId;
    std::string nickName;
    int score = 0;
    std::string icon;
    bool isWin = false;
    ORB_FIELDS(playerId, nickName, score, icon, isWin)
};

struct TourBattleRoomSimple {
    std::string roomId;
    // Starts as 0, which is NoPlayer.
    BattleStatus status{};
    int stage = 0;
    // Each side is optional on its own, so a room can hold no player, one or two; test before
    // reading.
    std::optional<TourBattlePlayer> player1;
    std::optional<TourBattlePlayer> player2;
    bool red = false;
    int round = 0;
    ORB_FIELDS(roomId, status, stage, player1, player2, red, round)
};

struct TourBattleInfo {
    std::string roomId;
    int tourType = 0;
    TourBattleStatus status{};
    int stage = 0;
    int playerCount = 0;
    std::vector<TourBattleRoomSimple> tourBattleRooms;  // the opening matches first, the final last
    ORB_FIELDS(roomId, tourType, status, stage, playerCount, tourBattleRooms)
};

// Carries no fields; the type alone tells the request apart.
struct TourBattleEndReq {
    ORB_FIELDS()
};

struct TourBattleEndInfo {
    std::vector<DisplayItem> rewards;
    ORB_FIELDS(rewards)
};

}  // namespace orb
