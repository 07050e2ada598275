/*
 * Gathers thin helpers over the engine's random source, the tables and the routines.
 */
#include "framework/utils/utils.hpp"

#include "engine/engine.hpp"
#include "engine/random.hpp"
#include "framework/tables/table_manager.hpp"

namespace orb::Utils {

int RandomRange(int from, int to) {
    return engine().random().range(from, to);
}

float RandomRange(float from, float to) {
    return engine().random().range(from, to);
}

std::string GetCardItemIcon(std::string_view id) {
    const auto item = findItem(id);
    const auto underscore = item ? item->iconName.find('_') : std::string::npos;
    // A missing item and an icon name without an underscore both end here.
    if (underscore == std::string::npos) return {};
    const auto rest = item->iconName.substr(underscore + 1);
    // Keeps the part between the first two underscores, or all after the first if there is no
    // second: "a_b_c" gives "ui_icon_dj_b".
    return "ui_icon_dj_" + rest.substr(0, rest.find('_'));
}

std::string GetRankIcon(int cupCount) {
    const auto segment = TableManager::GetTable<SegmentTbl>()->GetSegmentInfoByCup(cupCount);
    return segment ? segment->segmentIcon : "";
}

std::int64_t GetTimeStamp(LocalTime mDateTime) {
    return mDateTime.time_since_epoch().count();
}

Routine DelayInvoke(std::function<void()> action, float delay) {
    co_await seconds(delay);
    // An empty function is skipped, since calling one would throw.
    if (action) action();
}

}  // namespace orb::Utils
