/*
 * Turns rewards into changes of the player's record, and answers what he holds. grant is the way
 * in: plain items go through add, while each box becomes a pick that waits in `player.picks` with
 * content from drawContent. When the pick is taken, takePick sends that content through grant
 * again. Nothing here calls commit, so storing and pushing the change is left to the caller.
 */
#include "devserver/lobby/inventory.hpp"

#include "online/requests/lobby_records.hpp"

namespace orb::dev {
namespace {

constexpr int rerollsPerPick = 3;

bool isBox(const ItemConfig& item) {
    return item.itemType == ItemType::CardPick || item.itemType == ItemType::PerkPick;
}

void add(Hub& hub, Player& player, const ItemConfig& item, int count) {
    DetailInfo& detail = player.detail;
    if (item.itemType == ItemType::Gold) {
        detail.money += count;
    } else if (item.itemId == "activity") {
        detail.activityScore.score += count;
    } else if (item.itemId == "doublesession") {
        detail.battleEndReward.doubleRewardWinCount += count;
    } else if (item.itemId == "doubletime") {
        auto& end = detail.battleEndReward.doubleRewardEndTime;
        // Extends a bonus that still runs and starts an expired one from now. With ten minutes
        // left, a count of 1800 makes forty; added to an end long past, it could be over before it
        // began.
        end = std::max(end, hub.now()) + Millis{count} * 1000;
    } else {
        detail.packageItemMap[item.itemId] += count;
        const CardConfig* card = findRow(hub.tables().Card, &CardConfig::itemId, item.itemId);
        // Perks have rows in the Card table too, but only items of the Card type unlock anything.
        if (card && item.itemType == ItemType::Card) unlockCard(player, card->ID);
    }
}

DisplayItem offerPick(Hub& hub, Player& player, const std::string& boxId) {
    DisplayItem shown{hub.newId(), boxId, {}};
    // Stored under the same uuid that the pop-up gets, which is how decidePick finds the pick when
    // the client sends it back.
    const Pick& pick = player.picks[shown.uuid] = Pick{boxId, drawContent(hub, boxId), rerollsPerPick};
    for (const auto& id : pick.itemIds) shown.rewardItems.push_back(rewardOf(hub.tables(), id, 1));
    return shown;
}

}  // namespace

Shown grant(Hub& hub, Player& player, const std::vector<RewardItem>& rewards) {
    Shown shown;
    for (const RewardItem& reward : rewards) {
        const ItemConfig* item = hub.tables().item(reward.itemId);
        // An item missing from the tables is skipped without an error and shows nothing in the
        // pop-up.
        if (!item) continue;
        if (isBox(*item)) {
            // Each box becomes a pick of its own: a count of 3 gives three uuids, each with its
            // own content and re-rolls.
            for (int i = 0; i < reward.count; ++i) shown.push_back(offerPick(hub, player, item->itemId));
        } else {
            add(hub, player, *item, reward.count);
            shown.push_back({hub.newId(), item->itemId, {reward}});
        }
    }
    return shown;
}

Shown grantTexts(Hub& hub, Player& player, const std::vector<std::string>& rewardTexts) {
    std::vector<RewardItem> rewards;
    for (const auto& text : rewardTexts) {
        // Text that does not parse is dropped, and the other rewards are still given.
        if (const auto reward = parseReward(text)) rewards.push_back(*reward);
    }
    return grant(hub, player, rewards);
}

RewardItem rewardOf(const Tables& tables, const std::string& itemId, int count) {
    const ItemConfig* item = tables.item(itemId);
    // An unknown item gets type 0 here. grant looks items up by id, so it then skips this one.
    return {item ? item->itemType : 0, itemId, count};
}

// A card box holds three cards of its quality, or one of any quality if it has none; a perk box holds three perks.
std::vector<std::string> drawContent(Hub& hub, const std::string& boxId) {
    const auto& items = hub.tables().Item;
    const ItemConfig* box = hub.tables().item(boxId);
    if (!box) return {};
    const int kind = box->itemType == ItemType::PerkPick ? ItemType::Perk : ItemType::Card;
    const std::size_t size = kind == ItemType::Card && box->quality == 0 ? 1 : 3;

    // Holds one weight per row of the Item table, zero for those that do not fit, so a drawn index
    // is also the index of the item.
    std::vector<int> weights;
    for (const ItemConfig& item : items) {
        const bool fits = item.itemType == kind && (box->quality == 0 || item.quality == box->quality);
        weights.push_back(fits ? item.weight : 0);
    }
    std::vector<std::string> content;
    // Stops early when no weight is left, so a box with too few fitting items holds fewer than
    // usual.
    while (content.size() < size && std::ranges::max(weights) > 0) {
        const std::size_t index = drawIndex(hub, weights);
        content.push_back(items[index].itemId);
        // Keeps the same item from being drawn twice. Weights 0, 5, 3 give the second item in 5 of
        // 8 draws; after that they are 0, 0, 3 and the third is certain.
        weights[index] = 0;
    }
    return content;
}

void takePick(Hub& hub, Player& player, const Pick& pick) {
    // Does not remove the pick from the player. The callers take it out of the map first, or it
    // could be taken again.
    for (const auto& id : pick.itemIds) grant(hub, player, {rewardOf(hub.tables(), id, 1)});
}

int countOf(const Player& player, const std::string& itemId) {
    const auto found = player.detail.packageItemMap.find(itemId);
    return found == player.detail.packageItemMap.end() ? 0 : found->second;
}

bool spendItem(Player& player, const std::string& itemId) {
    if (countOf(player, itemId) <= 0) return false;
    // An item that runs out keeps its entry with a count of 0, which countOf reports just like a
    // missing one.
    --player.detail.packageItemMap[itemId];
    return true;
}

bool spendGold(Player& player, int price) {
    if (player.detail.money < price) return false;
    player.detail.money -= price;
    return true;
}

bool isDefaultPerk(int id) {
    return std::ranges::count(defaultPerks, id) > 0;
}

bool holdsPerk(const Tables& tables, const Player& player, int id) {
    const CardConfig* perk = tables.card(id);
    // A quality of 0 or less marks a perk, so a real card never passes, however many the player
    // has.
    return perk && perk->quality <= 0 && (isDefaultPerk(id) || countOf(player, perk->itemId) > 0);
}

void unlockCard(Player& player, int id) {
    if (!contains(player.detail.cardIdList, id)) player.detail.cardIdList.push_back(id);
}

bool followsAdvert(const ADInfo& request) {
    return request.adId && !request.adId->empty();
}

std::size_t drawIndex(Hub& hub, const std::vector<int>& weights) {
    // At least one weight must be above 0, which drawContent makes sure of before it calls. An
    // index with weight 0 is not drawn.
    return std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(hub.dice());
}

}  // namespace orb::dev
