/*
 * Fills the tables from one JSON file each, moves the dated rows into the period that is running,
 * and packs the tables into sheets. Loading and packing both walk the field list of Tables, so a
 * new table needs a field and a file but no code here.
 */
#include "devserver/core/tables.hpp"

#include "devserver/core/record_file.hpp"

namespace orb::dev {
namespace {

template <class Self, class Visit>
void forEachTable(Self& tables, Visit visit) {
    // The comma fold runs from left to right, which keeps each name paired with its own rows.
    tables.visitFields(
        [&](std::string_view names, auto&... rows) { (visit(std::string(detail::takeName(names)), rows), ...); });
}

struct Period {
    std::string number;
    std::int64_t start, end;
};

Period periodAt(std::int64_t firstRun, std::int64_t now, int days) {
    const std::int64_t length = days * millisPerDay;
    // A clock set before the first run counts as the first period. With 14 days to a period, day
    // 30 has index 2: number "3", from day 28 to day 42.
    const std::int64_t index = std::max<std::int64_t>(0, now - firstRun) / length;
    return {std::to_string(index + 1), firstRun + index * length, firstRun + (index + 1) * length};
}

}  // namespace

Tables Tables::load(std::filesystem::path folder) {
    if (folder.empty()) folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../assets/Config";
    Tables tables;
    forEachTable(tables, [&]<class Rows>(const std::string& name, Rows& rows) {
        rows = loadRecord<Rows>(folder / (name + ".json"));
    });
    return tables;
}

void Tables::moveTimes(std::int64_t firstRun, std::int64_t now) {
    const Period activity = periodAt(firstRun, now, 14);
    ActivityTime = {{"activity" + activity.number, activity.end}};
    // The same rewards serve every activity, as they are tied to whichever one is running.
    for (auto& row : ActiveReward) row.activityId = ActivityTime[0].activityId;

    const Period season = periodAt(firstRun, now, 56);
    SeasonTime = {{"season" + season.number, season.start, season.end}};
    for (auto& row : SeasonReward) row.seasonId = SeasonTime[0].seasonId;

    // A sale runs through the first week of each activity.
    for (auto& row : Product) {
        row.startTimeStamp = activity.start - 60'000;
        row.endTimeStamp = activity.start + 7 * millisPerDay;
    }
}

std::vector<ConfigDataItem> Tables::sheets() const {
    std::vector<ConfigDataItem> sheets;
    forEachTable(*this, [&](const std::string& name, const auto& rows) {
        ConfigDataItem& sheet = sheets.emplace_back(ConfigDataItem{name, name + "Config", {}});
        for (const auto& row : rows) sheet.dataValue.push_back(writeRecord(row));
    });
    return sheets;
}

// The pointer leads into the table itself and lasts only as long as those rows stay in place.
const CardConfig* Tables::card(int id) const {
    return findRow(Card, &CardConfig::ID, id);
}

const ItemConfig* Tables::item(const std::string& id) const {
    return findRow(Item, &ItemConfig::itemId, id);
}

}  // namespace orb::dev
