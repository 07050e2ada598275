// Queries over the card and item tables. A card or an item without a row gives the empty text, 0 or no colour.
#pragma once

#include "cards/data/card_ban.hpp"
#include "framework/tables/table_class.hpp"

namespace orb::CardUtil {

inline constexpr int noColor = -1;
// Lower ids are cards.
inline constexpr int firstItemId = 1000;

// Null, and not logged, for an id without a row, such as the 0 of an empty perk slot.
Row<CardConfig> GetCard(int id);

std::string GetCardUpEffectUrl(int id);
std::string GetCardUpEffectBgUrl(int id);
std::string GetCardIconUrl(int id);
std::string GetCardBigIcon(const std::string& itemId);

std::vector<Row<CardConfig>> GetCardListByColor(int color);
int GetCardColorByItemID(const std::string& itemId);
// The colours in the order in which the table first names them. Like the target rules, they are read once from each
// card table, and again when a push replaces it.
const std::vector<int>& GetCardTypes();

// The perks that a player can choose.
std::vector<int> GetPerks();
std::string GetPerkIcon(int id);
std::string GetPerkName(int id);
int GetPerkNum(int id);

// Null for a card that may be aimed at any ball. Good until the card table is replaced.
const CardBan* GetBanCard(int id);
bool canSelBall(int id, const Cell& cell, int showTip);

}  // namespace orb::CardUtil
