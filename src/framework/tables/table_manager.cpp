/*
 * Keeps a registry from class name to table and fills it either from packaged assets or from the
 * rows a server sends. Both ways go through findKind, which picks the reader for a class name, and
 * the reader turns a JSON array into a typed table. Typed lookups cast the stored base pointer
 * back without a check; this holds because the key and the reader come from the same table type.
 */
#include "framework/tables/table_manager.hpp"

#include <fmt/format.h>

#include "engine/engine.hpp"
#include "engine/json/record.hpp"
#include "engine/log.hpp"
#include "engine/storage/stored_settings.hpp"
#include "engine/strings.hpp"
#include "framework/core/host_link.hpp"
#include "framework/tables/res_manager.hpp"
#include "framework/text/localization_manager.hpp"

namespace orb {
namespace {

using Table = std::shared_ptr<const TableBase>;
using Registry = std::map<std::string_view, Table>;

struct TableKind {
    std::string_view className;
    // Null if the text is no JSON array of its rows.
    Table (*read)(std::string_view rows, KeyMatch keys, std::string* problem);
};

template <class T>
Table readTable(std::string_view json, KeyMatch keys, std::string* problem) {
    auto rows = readRecord<std::vector<typename T::Config>>(json, keys, problem);
    if (!rows) return nullptr;
    auto table = std::make_shared<T>();
    // Each row gets its own shared pointer, so one row can outlive the table.
    for (auto& row : *rows) table->list.push_back(std::make_shared<const typename T::Config>(std::move(row)));
    return table;
}

template <class... Tables>
constexpr std::array kindsOf{TableKind{Tables::className, &readTable<Tables>}...};

// A table type has to be listed here to be loadable; findKind logs an error for any other name.
constexpr auto tableKinds =
    kindsOf<AchievementTbl, ActiveRewardTbl, ActiveScoreTbl, ActivityTbl, ActivityTimeTbl, AdTbl, AdRewardTbl, CardTbl,
            CardPriceTbl, CupCountRewardTbl, DetonateTbl, ItemTbl, PerkPriceTbl, ProductTbl, SeasonRewardTbl,
            SeasonTimeTbl, SegmentTbl, ShopItemTbl, TaskTbl>;

const TableKind* findKind(std::string_view className, KeyMatch match) {
    for (const auto& kind : tableKinds) {
        // Asset names may differ from the class name in case, while sheet names must match
        // exactly.
        if (match == KeyMatch::Exact ? kind.className == className : equalIgnoringCase(kind.className, className))
            return &kind;
    }
    Log::error("获取表格出错，请检查是否有该表格{0} ,并生成了相关的类", className);
    return nullptr;
}

void reportBadRows(std::string_view what) {
    Log::error("获取表格出错，生成的json有误 {0}", what);
}

void addPackaged(Registry& tables, const TextAsset& asset) {
    const auto* kind = findKind(TableManager::GetTblClassName(asset.name), KeyMatch::IgnoreCase);
    if (!kind) return;
    const auto stored = engine().storage().getText(asset.name);
    // Text stored under the asset's name takes precedence over the packaged text.
    const auto table = kind->read(stored.empty() ? asset.text : stored, KeyMatch::Exact, nullptr);
    if (!table) {
        reportBadRows(asset.text);
    } else if (!tables.emplace(kind->className, table).second) {
        // The first table stays, since emplace does not overwrite. Two assets whose names differ
        // only in case end up here.
        Log::error("获取表格出错，字典中已存在表格 {0}", asset.name);
    }
}

}  // namespace

Registry TableManager::allDics;

void TableBase::failLookup() {
    Log::error("请在子类中实现查找方法");
    throw std::logic_error("this table's lookup is not implemented");
}

void TableManager::Init() {
    allDics.clear();
    if (const auto* host = HostLink::Instance(); host && host->InAudit()) {
        for (const auto& asset : ResManager::Instance()->LoadAllJson_Audit()) addPackaged(allDics, asset);
        return;
    }
    for (const auto& asset : ResManager::Instance()->LoadAllJson()) {
        // These texts belong to LocalizationManager and have no table class, so findKind would log
        // them as errors.
        if (asset.name == LocalizationManager::Text || asset.name == LocalizationManager::Text_Audit) continue;
        addPackaged(allDics, asset);
    }
}

void TableManager::Init(const std::vector<ConfigDataItem>& cfg) {
    allDics.clear();
    // If two items name the same sheet, the later readable one wins.
    for (const auto& item : cfg) RefreshTbl(item);
}

void TableManager::RefreshTbl(const ConfigDataItem& cfg) {
    // CardConfig becomes CardTbl, the form in which the tables are registered.
    const auto* kind = findKind(replaceAll(cfg.sheetName, "Config", "Tbl"), KeyMatch::Exact);
    if (!kind) return;
    std::string problem;
    // Each value is one JSON object, so joining them with commas inside brackets makes the array
    // the reader expects.
    if (auto table = kind->read(fmt::format("[{}]", fmt::join(cfg.dataValue, ",")), KeyMatch::IgnoreCase, &problem)) {
        // The key must be the kind's own name, which lives as long as the program. The map stores
        // only a view, and one into the sheet name would dangle.
        allDics[kind->className] = std::move(table);
    } else {
        reportBadRows(cfg.sheetName + ": " + problem);
    }
}

std::string TableManager::GetTblClassName(std::string_view name) {
    return std::string(name) + "Tbl";
}

Table TableManager::find(std::string_view className) {
    if (const auto entry = allDics.find(className); entry != allDics.end()) return entry->second;
    Log::error("没有该表格的数据 {}", className);
    return nullptr;
}

void TableManager::reportMissingRow(std::string_view className, int id) {
    reportMissingRow(className, std::to_string(id));
}

void TableManager::reportMissingRow(std::string_view className, std::string_view id) {
    Log::error("没有找到id为{}的{}数据", id, className);
}

Row<ItemConfig> findItem(std::string_view itemId) {
    // GetTable never gives null, so the call needs no check. If the whole table is missing, both
    // the table and the row are logged.
    auto row = TableManager::GetTable<ItemTbl>()->GetItemInfoByID(itemId);
    if (!row) TableManager::reportMissingRow(ItemTbl::className, itemId);
    return row;
}

}  // namespace orb
