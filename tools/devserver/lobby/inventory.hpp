// Giving to and taking from a player: gold, items, bonuses, and the boxes whose content he may draw anew.
#pragma once

#include "devserver/core/hub.hpp"
#include "devserver/core/tables.hpp"

namespace orb {
struct ADInfo;
}

namespace orb::dev {

using Shown = std::vector<DisplayItem>;

inline constexpr int lastFreeCard = 3;
inline constexpr int defaultPerks[] = {1001, 1002};
inline constexpr int headCount = 12;

inline std::string headSprite(int number) {
    return "ui_tx_" + std::to_string(number);
}

// Returns what the reward pop-up is to show. A box becomes a pick, whose content is the player's once he takes it.
Shown grant(Hub& hub, Player& player, const std::vector<RewardItem>& rewards);
Shown grantTexts(Hub& hub, Player& player, const std::vector<std::string>& rewardTexts);

RewardItem rewardOf(const Tables& tables, const std::string& itemId, int count);

std::vector<std::string> drawContent(Hub& hub, const std::string& boxId);
void takePick(Hub& hub, Player& player, const Pick& pick);

int countOf(const Player& player, const std::string& itemId);
// Both change nothing and return false if the player has too little.
bool spendItem(Player& player, const std::string& itemId);
bool spendGold(Player& player, int price);

bool isDefaultPerk(int id);
bool holdsPerk(const Tables& tables, const Player& player, int id);
void unlockCard(Player& player, int id);

// No advert network stands behind this server, so the client's word is taken for it.
bool followsAdvert(const ADInfo& request);

inline bool contains(const std::vector<int>& list, int value) {
    return std::ranges::count(list, value) > 0;
}

// An index drawn with a chance in proportion to its weight.
std::size_t drawIndex(Hub& hub, const std::vector<int>& weights);

}  // namespace orb::dev
