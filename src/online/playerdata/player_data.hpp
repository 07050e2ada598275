// The player's identity and the server's last word on him.
#pragma once

#include <optional>

#include "online/requests/detail_info.hpp"
#include "online/requests/tour_records.hpp"

namespace orb {

struct PlayerData {
    static PlayerData CreatePlayerData(const std::string& deviceIdentifier);

    // All three are 0 for an id that the record lacks.
    int GetItemCount(const std::string& id) const;
    int GetItemNumber(const std::string& id) const { return GetItemCount(id); }
    int GetShopItemBuyCount(const std::string& shopID) const;

    // Reports the player to the host.
    void UpdateRole() const;

    bool isGuest = false;
    std::string GUID;
    DetailInfo detalInfo;  // each push replaces it whole, so keep no reference into it
    std::string PlayerID;
    std::string Session;
    bool isLotteryOpen = false;
    std::vector<DisplayItem> seasonReward;  // the lobby shows these once and clears them
    std::optional<TourItem> CurrTourInfo;
    std::vector<RuleItem> RuleItems;
    int unlockDailyModeCup = 0;
};

}  // namespace orb
