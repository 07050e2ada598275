/*
 * Answers questions about cards, perks and their items from the card table that is current at the
 * moment of the call. Most queries look up a row and fall back to an empty value when there is
 * none. The list of colours and the target rules are costlier to gather, so they are held in
 * FromCardTable objects, which compare their source with the current table on each use and rebuild
 * when it has changed.
 */
#include "cards/data/card_util.hpp"

#include <algorithm>
#include <map>
#include <memory>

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

// Goes from card to item in two steps; a missing row at either one gives null.
Row<ItemConfig> itemOf(int id) {
    const auto card = GetCard(id);
    return card ? findItem(card->itemId) : nullptr;
}

// Something read out of the card table, and read again once a push has put another table in its place. It stays the
// same object, so a reference to it stays good.
template <class T>
class FromCardTable {
public:
    explicit FromCardTable(T (*make)(const CardTbl&)) : make_(make) {}

    const T& get() {
        const auto table = cards();
        // The weak pointer does not keep a replaced table alive. Once that table is gone it locks
        // to null, which differs from the current table and forces a rebuild, as does the very
        // first call.
        if (source_.lock() != table) {
            // The value is made before the source is noted, so if making it throws, the next call
            // tries again. The object keeps its address, but pointers to elements inside it do not
            // outlive the assignment.
            value_ = make_(*table);
            source_ = table;
        }
        return value_;
    }

private:
    T (*make_)(const CardTbl&);
    std::weak_ptr<const CardTbl> source_;
    T value_{};
};

std::vector<int> colorsOf(const CardTbl& table) {
    std::vector<int> colors;
    for (const auto& row : table.list) {
        const bool known = std::find(colors.begin(), colors.end(), row->color) != colors.end();
        // Colours are added as they are met, which keeps the table's order; a set would sort them.
        if (row->color != noColor && !known) colors.push_back(row->color);
    }
    return colors;
}

std::map<int, CardBan> bansOf(const CardTbl& table) {
    std::map<int, CardBan> bans;
    for (const auto& row : table.list) {
        // Cards without a ban text get no entry, and GetBanCard then returns null for them.
        if (!row->ban.empty()) bans[row->ID].setData(*row);
    }
    return bans;
}

}  // namespace

Row<CardConfig> GetCard(int id) {
    return cards()->GetConfig(id);
}

std::string GetCardUpEffectUrl(int id) {
    const auto card = GetCard(id);
    // The resource name serves as both folder and file prefix: "kp_star" gives
    // "effect/Board/card/kp_star/kp_star_shang_SkeletonData".
    return card ? fmt::format("effect/Board/card/{0}/{0}_shang_SkeletonData", card->res) : "";
}

std::string GetCardUpEffectBgUrl(int id) {
    const auto card = GetCard(id);
    return card ? fmt::format("effect/Board/card/{0}/{0}_shang_bg_SkeletonData", card->res) : "";
}

std::string GetCardIconUrl(int id) {
    const auto card = GetCard(id);
    // Drops the first three characters, so "kp_star" becomes "ui_icon_dj_star". The minimum keeps
    // the start within a shorter name, for which substr would throw.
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
    // If several cards share the item, the first row in the result decides.
    return rows.empty() ? noColor : rows.front()->color;
}

const std::vector<int>& GetCardTypes() {
    // The static holds only the function at first; the table is read in get, so a later table is
    // noticed too.
    static FromCardTable<std::vector<int>> CardTypes(colorsOf);
    return CardTypes.get();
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
    static FromCardTable<std::map<int, CardBan>> banDict(bansOf);
    const auto& bans = banDict.get();
    const auto found = bans.find(id);
    return found == bans.end() ? nullptr : &found->second;
}

bool canSelBall(int id, const Cell& cell, int showTip) {
    const CardBan* ban = GetBanCard(id);
    return !ban || ban->checkCanSel(cell, showTip);
}

}  // namespace orb::CardUtil
