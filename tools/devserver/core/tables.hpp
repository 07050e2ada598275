// The configuration tables as the server holds them: its own copy, apart from that of a client in the same process.
#pragma once

#include <algorithm>
#include <filesystem>

#include "framework/tables/config_data_item.hpp"
#include "framework/tables/rows.hpp"

namespace orb::dev {

struct Tables {
    std::vector<AchievementConfig> Achievement;
    std::vector<ActiveRewardConfig> ActiveReward;
    std::vector<ActiveScoreConfig> ActiveScore;
    std::vector<ActivityConfig> Activity;
    std::vector<ActivityTimeConfig> ActivityTime;
    std::vector<AdConfig> Ad;
    std::vector<AdRewardConfig> AdReward;
    std::vector<CardConfig> Card;
    std::vector<CardPriceConfig> CardPrice;
    std::vector<CupCountRewardConfig> CupCountReward;
    std::vector<DetonateConfig> Detonate;
    std::vector<ItemConfig> Item;
    std::vector<PerkPriceConfig> PerkPrice;
    std::vector<ProductConfig> Product;
    std::vector<SeasonRewardConfig> SeasonReward;
    std::vector<SeasonTimeConfig> SeasonTime;
    std::vector<SegmentConfig> Segment;
    std::vector<ShopItemConfig> ShopItem;
    std::vector<TaskConfig> Task;
    // Each field is named as its file is.
    ORB_FIELDS(Achievement, ActiveReward, ActiveScore, Activity, ActivityTime, Ad, AdReward, Card, CardPrice,
               CupCountReward, Detonate, Item, PerkPrice, Product, SeasonReward, SeasonTime, Segment, ShopItem, Task)

    // With an empty path, from assets/Config beside the program's folder. Throws std::runtime_error on failure.
    static Tables load(std::filesystem::path folder = {});

    // Activities, seasons and sales follow each other without end, counted from `firstRun`. Sets the rows to those
    // that run at `now`.
    void moveTimes(std::int64_t firstRun, std::int64_t now);

    std::vector<ConfigDataItem> sheets() const;

    const CardConfig* card(int id) const;
    const ItemConfig* item(const std::string& id) const;
};

inline constexpr std::int64_t millisPerDay = 86'400'000;

// The first row with that value in that field, or null.
template <class Row, class Key, class Value>
const Row* findRow(const std::vector<Row>& rows, Key Row::*field, const Value& value) {
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.*field == value; });
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace orb::dev
