/*
 * Moves a player's counters forward and starts them afresh when a period ends. The adding
 * functions change the player's detail and bring up to date what hangs on it, such as unlocked
 * cards or the season's segment. The turn functions compare a time or id kept with the player to
 * the hub's clock or the first row of a table, and return early if the period is still the same,
 * so they can be called repeatedly.
 */
#include "devserver/lobby/progress.hpp"

namespace orb::dev {

// One deed can advance several tasks, since each row with its subType is counted. Progress stops
// at the task's count: 4 done plus 3 more of a task for 5 gives 5.
void countDeed(const Hub& hub, Player& player, Deed deed, int amount) {
    for (const TaskConfig& task : hub.tables().Task) {
        if (task.subType != static_cast<int>(deed)) continue;
        TaskInfo& info = player.detail.taskInfoMap[task.taskId];
        info.taskId = task.taskId;
        info.curCount = std::min(info.curCount + amount, task.count);
    }
}

void addStars(const Hub& hub, Player& player, int stars) {
    player.detail.starCount += stars;
    for (const CardConfig& card : hub.tables().Card) {
        // Runs over all cards within the limit each time, not just those newly reached, so
        // unlockCard is also called for cards unlocked earlier.
        if (card.quality > 0 && card.limitStar <= player.detail.starCount) unlockCard(player, card.ID);
    }
}

int addCups(const Hub& hub, Player& player, int cups) {
    SeasonInfo& season = player.detail.seasonInfo;
    // Limits a loss to what the player has: with 10 cups, a change of -25 becomes -10, and that is
    // what the caller gets back.
    const int change = std::max(cups, -season.currentCupCount);
    season.currentCupCount += change;
    season.maxCupCount = std::max(season.maxCupCount, season.currentCupCount);
    player.detail.seasonCupCount = season.currentCupCount;
    for (const SegmentConfig& row : hub.tables().Segment) {
        // The last row that fits wins, so the rows must be in rising order of minCupCount.
        if (row.minCupCount <= season.currentCupCount) season.segment = row.segment;
    }
    return change;
}

void turnDay(const Hub& hub, Player& player) {
    DetailInfo& detail = player.detail;
    // Whole division turns both times into day numbers, so the turn comes at midnight UTC, not 24
    // hours after the last one. A time of 0 counts as an earlier day.
    if (detail.lastTaskTime != 0 && detail.lastTaskTime / millisPerDay >= hub.now() / millisPerDay) return;
    detail.lastTaskTime = hub.now();
    for (const TaskConfig& task : hub.tables().Task) {
        if (task.taskType == 1) detail.taskInfoMap.erase(task.taskId);
    }
    detail.shopItemMap.clear();
    // Fields not named here fall back to their defaults; the total alone is carried over.
    detail.adInfo = {.totalAdCount = detail.adInfo.totalAdCount};
    // Must follow the erasing above, or a daily task that counts visits would lose this one.
    countDeed(hub, player, Deed::DayVisited);
}

void turnActivity(const Hub& hub, Player& player) {
    const std::string& running = hub.tables().ActivityTime.at(0).activityId;
    if (player.detail.activityScore.activityId == running) return;
    player.detail.activityScore = {running, 0};
    player.detail.activeRewardList.clear();
}

Shown turnSeason(Hub& hub, Player& player) {
    const Tables& tables = hub.tables();
    SeasonInfo& season = player.detail.seasonInfo;
    if (season.seasonId == tables.SeasonTime.at(0).seasonId) return {};
    // Looked up before the season is overwritten, because `season` is a reference and the segment
    // reached would be gone afterwards.
    const auto* earned = findRow(tables.SeasonReward, &SeasonRewardConfig::segmentId, season.segment);
    const int first = tables.Segment.at(0).segment;
    season = {
        .seasonId = tables.SeasonTime[0].seasonId, .initSegment = first, .cupRewardSegment = first, .segment = first};
    player.detail.seasonCupCount = 0;
    player.detail.cupCountRewardList.clear();
    return earned ? grant(hub, player, earned->rewards) : Shown{};
}

}  // namespace orb::dev
