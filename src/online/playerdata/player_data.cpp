/*
 * Gives a new record its identity and answers look-ups in the item and shop counts that the server
 * supplied.
 */
#include "online/playerdata/player_data.hpp"

#include "engine/crypto/guid.hpp"
#include "online/sdk/sdk_manager.hpp"

namespace orb {
namespace {

constexpr std::size_t longestGuid = 64;

int countOf(const std::map<std::string, int>& counts, const std::string& id) {
    // Looked up with find(), since operator[] would need a mutable map and insert the missing id.
    const auto found = counts.find(id);
    return found == counts.end() ? 0 : found->second;
}

}  // namespace

PlayerData PlayerData::CreatePlayerData(const std::string& deviceIdentifier) {
    // An empty device identifier gets a new random id; one of 80 characters keeps its first 64.
    return {.GUID = deviceIdentifier.empty() ? newGuidDigits() : deviceIdentifier.substr(0, longestGuid)};
}

int PlayerData::GetItemCount(const std::string& id) const {
    return countOf(detalInfo.packageItemMap, id);
}

int PlayerData::GetShopItemBuyCount(const std::string& shopID) const {
    return countOf(detalInfo.shopItemMap, shopID);
}

void PlayerData::UpdateRole() const {
    SDKManager::Instance()->SDKRole(PlayerID, detalInfo.nickName, detalInfo.starCount, detalInfo.money);
}

}  // namespace orb
