// The records that describe a reward. Table rows, server replies and the reward pop-up all share them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/fields.hpp"

namespace orb {

// The values of `itemType`, which decides how a reward is shown.
namespace ItemType {
inline constexpr int Gold = 1;
inline constexpr int Card = 2;
inline constexpr int CardPick = 3;
inline constexpr int Ticket = 4;
inline constexpr int PerkPick = 5;
inline constexpr int Bonus = 6;
inline constexpr int Perk = 7;
}  // namespace ItemType

struct RewardItem {
    int itemType = 0;
    std::string itemId;
    int count = 0;
    ORB_FIELDS(itemType, itemId, count)

    bool operator==(const RewardItem&) const = default;
};

// One grant. The row of `beforeItemId` says how it is shown; a card pick is taken or re-rolled under `uuid`.
struct DisplayItem {
    std::string uuid;
    std::string beforeItemId;
    std::vector<RewardItem> rewardItems;
    ORB_FIELDS(uuid, beforeItemId, rewardItems)
};

// One slot of the lucky-draw wheel.
struct ItemProConfig {
    int rouletteId = 0;
    int isLower = 0;
    std::string subBg;
    std::string des;
    RewardItem rewardItem;
    ORB_FIELDS(rouletteId, isLower, subBg, des, rewardItem)
};

// Reads a table row's reward text, "type,id,count". Empty if the text is empty or malformed.
std::optional<RewardItem> parseReward(std::string_view text);

}  // namespace orb
