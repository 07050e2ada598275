#include "cards/data/card_util.hpp"

#include <fmt/format.h>

#include "cards/data/card_id.hpp"
#include "framework/tables/table_manager.hpp"
#include "online/playerdata/data_manager.hpp"

namespace orb::CardUtil {
namespace {

// The shuffle and the hammer are items, but no player equips them.
bool isChoosablePerk(const CardConfig& row) {
    return row.quality <= 0 && row.ID != CardId::Shuffle && row.ID != CardId::Hummer;
}

std::shared_ptr<const CardTbl> cards() {
    return TableManager::GetTable<CardTbl>();
}

Row<ItemConfig> itemOf(int id) {
    const auto card = GetCard(id);
    return card ? findItem(card->itemId) : nullptr;
}

}  // namespace

Row<CardConfig> GetCard(int id) {
    return cards()->GetConfig(id);
}

std::string GetCardUpEffectUrl(int id) {
    const auto card = GetCard(id);
    return card ? fmt::format("effect/Board/card/{0}/{0}_shang_SkeletonData", card->res) : "";
}

std::string GetCardUpEffectBgUrl(int id) {
    const auto card = GetCard(id);
    return card ? fmt::format("effect/Board/card/{0}/{0}_shang_bg_SkeletonData", card->res) : "";
}

std::string GetCardIconUrl(int id) {
    const auto card = GetCard(id);
    return card ? "ui_icon_dj_" + card->res.substr(std::min<std::size_t>(card->res.size(), 3)) : "";
}

std::string GetCardBigIcon(const std::string& itemId) {
    const auto item = findItem(itemId);
    return item ? item->iconName : "";
}

std::vector<Row<CardConfig>> GetCardListByColor(int color) {
    return cards()->GetConfigAll([color](const CardConfig& row) { return row.color == color; });
}

int GetCardColorByItemID(const std::string& itemId) {
    const auto rows = cards()->GetConfigAll([&](const CardConfig& row) { return row.itemId == itemId; });
    return rows.empty() ? noColor : rows.front()->color;
}

const std::vector<int>& GetCardTypes() {
    static const std::vector<int> CardTypes = [] {
        std::vector<int> colors;
        const auto table = cards();
        for (const auto& row : table->list) {
            const bool known = std::find(colors.begin(), colors.end(), row->color) != colors.end();
            if (row->color != noColor && !known) colors.push_back(row->color);
        }
        return colors;
    }();
    return CardTypes;
}

std::vector<int> GetPerks() {
    std::vector<int> ids;
    for (const auto& row : cards()->GetConfigAll(isChoosablePerk)) ids.push_back(row->ID);
    return ids;
}

std::string GetPerkIcon(int id) {
    const auto item = itemOf(id);
    return item ? item->iconName : "";
}

std::string GetPerkName(int id) {
    const auto item = itemOf(id);
    return item ? item->itemName : "";
}

int GetPerkNum(int id) {
    const auto card = GetCard(id);
    return card ? playerData().GetItemNumber(card->itemId) : 0;
}

const CardBan* GetBanCard(int id) {
    static const std::map<int, CardBan> banDict = [] {
        std::map<int, CardBan> bans;
        const auto table = cards();
        for (const auto& row : table->list) {
            if (!row->ban.empty()) bans[row->ID].setData(*row);
        }
        return bans;
    }();
    const auto found = banDict.find(id);
    return found == banDict.end() ? nullptr : &found->second;
}

bool canSelBall(int id, const Cell& cell, int showTip) {
    const CardBan* ban = GetBanCard(id);
    return !ban || ban->checkCanSel(cell, showTip);
}

}  // namespace orb::CardUtil
