// The configuration tables, each with its own lookups. `TableManager` holds them under `className`.
#pragma once

#include <string_view>

#include "framework/tables/rows.hpp"
#include "framework/tables/table_class.hpp"

namespace orb {

struct AchievementTbl : TableClass<AchievementConfig> {
    // Must equal the row record's name with Config replaced by Tbl, in the same case, or
    // RefreshTbl will not find the table. It is also the registry key.
    static constexpr std::string_view className = "AchievementTbl";
};

struct ActiveRewardTbl : TableClass<ActiveRewardConfig> {
    static constexpr std::string_view className = "ActiveRewardTbl";
};

struct ActiveScoreTbl : TableClass<ActiveScoreConfig> {
    static constexpr std::string_view className = "ActiveScoreTbl";
};

// Has no GetConfig override, so TableManager::GetConfig by id would end in failLookup. Fetch the
// table with GetTable and call GetCfgByID instead; the same goes for the other tables that offer
// only named lookups.
struct ActivityTbl : TableClass<ActivityConfig> {
    static constexpr std::string_view className = "ActivityTbl";
    // The matcher holds a reference to id, which is sound because the scan ends before this call
    // returns.
    Row<Config> GetCfgByID(int id) const { return GetConfig(having(&Config::id, id)); }
};

struct ActivityTimeTbl : TableClass<ActivityTimeConfig> {
    static constexpr std::string_view className = "ActivityTimeTbl";
};

struct AdTbl : TableClass<AdConfig> {
    static constexpr std::string_view className = "AdTbl";
};

struct AdRewardTbl : TableClass<AdRewardConfig> {
    static constexpr std::string_view className = "AdRewardTbl";
};

struct CardTbl : TableClass<CardConfig> {
    static constexpr std::string_view className = "CardTbl";
    using TableClass::GetConfig;
    // Overriding one overload hides the rest of the base's GetConfig family. The using line above
    // brings them back, and without it the predicate call in this body would not compile.
    Row<Config> GetConfig(int id) const override { return GetConfig(having(&Config::ID, id)); }
};

struct CardPriceTbl : TableClass<CardPriceConfig> {
    static constexpr std::string_view className = "CardPriceTbl";
    Row<Config> GetCfgByID(int id) const { return GetConfig(having(&Config::cardId, id)); }
};

struct CupCountRewardTbl : TableClass<CupCountRewardConfig> {
    static constexpr std::string_view className = "CupCountRewardTbl";
    // Several rows may share a segment, so this collects them in table order; the result is empty
    // if none match.
    std::vector<Row<Config>> GetRewardCfgByID(int id) const { return GetConfigAll(having(&Config::segment, id)); }
};

struct DetonateTbl : TableClass<DetonateConfig> {
    static constexpr std::string_view className = "DetonateTbl";
    using TableClass::GetConfig;
    Row<Config> GetConfig(int id) const override { return GetConfig(having(&Config::ID, id)); }
};

struct ItemTbl : TableClass<ItemConfig> {
    static constexpr std::string_view className = "ItemTbl";
    // Compares against a view, so callers need not build a string. A miss gives null without a log
    // entry; findItem adds that.
    Row<Config> GetItemInfoByID(std::string_view id) const { return GetConfig(having(&Config::itemId, id)); }
};

struct PerkPriceTbl : TableClass<PerkPriceConfig> {
    static constexpr std::string_view className = "PerkPriceTbl";
    using TableClass::GetConfig;
    // Keyed by text, so only the string overload works here; the integer one still ends in
    // failLookup.
    Row<Config> GetConfig(const std::string& id) const override { return GetConfig(having(&Config::propId, id)); }
};

// The first row carries the sale for all of them; with no rows there is none.
struct ProductTbl : TableClass<ProductConfig> {
    static constexpr std::string_view className = "ProductTbl";
    Row<Config> GetCfgByID(int id) const { return GetConfig(having(&Config::id, id)); }
    // Turns milliseconds into whole seconds, dropping the rest: 1500 becomes 1. A result of 0 can
    // also mean that the table is empty.
    std::int64_t GetSellStartTime() const { return list.empty() ? 0 : list[0]->startTimeStamp / 1000; }
    std::int64_t GetSellEndTime() const { return list.empty() ? 0 : list[0]->endTimeStamp / 1000; }
    std::string GetSellValue() const { return list.empty() ? "" : list[0]->disCount; }
};

struct SeasonRewardTbl : TableClass<SeasonRewardConfig> {
    static constexpr std::string_view className = "SeasonRewardTbl";
    // Returns the first row of that segment, whatever its season.
    Row<Config> GetCfgBySegmentId(int id) const { return GetConfig(having(&Config::segmentId, id)); }
};

struct SeasonTimeTbl : TableClass<SeasonTimeConfig> {
    static constexpr std::string_view className = "SeasonTimeTbl";
};

struct SegmentTbl : TableClass<SegmentConfig> {
    static constexpr std::string_view className = "SegmentTbl";
    using TableClass::GetConfig;
    // Forwards to the named lookup so that the generic TableManager::GetConfig works for segments
    // too.
    Row<Config> GetConfig(int id) const override { return GetSegmentInfoByID(id); }
    Row<Config> GetSegmentInfoByID(int id) const { return GetConfig(having(&Config::segment, id)); }
    Row<Config> GetSegmentInfoByCup(int cup) const {
        // The upper bound is excluded, so neighbouring ranges can share a limit: with 0 to 100 and
        // 100 to 200, a cup count of 100 falls in the second. A count outside all ranges gives
        // null.
        return GetConfig([cup](const Config& row) { return row.minCupCount <= cup && cup < row.maxCupCount; });
    }
};

struct ShopItemTbl : TableClass<ShopItemConfig> {
    static constexpr std::string_view className = "ShopItemTbl";
    Row<Config> GetCfgByID(std::string_view id) const { return GetConfig(having(&Config::shopId, id)); }
};

struct TaskTbl : TableClass<TaskConfig> {
    static constexpr std::string_view className = "TaskTbl";
    Row<Config> GetCfgByID(int id) const { return GetConfig(having(&Config::taskId, id)); }
    // Builds a new vector on each call, but its rows are shared with the table and stay in table
    // order.
    std::vector<Row<Config>> GetDailyTask() const { return GetConfigAll(having(&Config::taskType, 1)); }
    std::vector<Row<Config>> GetAchieveTask() const { return GetConfigAll(having(&Config::taskType, 2)); }
};

}  // namespace orb
