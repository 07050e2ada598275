// The rewards of tasks, of the activity ladder and of the season track.
#include "devserver/lobby/progress.hpp"
#include "devserver/lobby/services.hpp"
#include "online/requests/addresses.hpp"
#include "online/requests/lobby_records.hpp"
#include "online/requests/result_codes.hpp"

namespace orb::dev {
namespace {

// A task without an entry counts as not begun. The lookup uses find so that asking does not add an
// entry to the map.
TaskInfo progressOf(const Player& player, int taskId) {
    const auto found = player.detail.taskInfoMap.find(taskId);
    return found == player.detail.taskInfoMap.end() ? TaskInfo{} : found->second;
}

TaskRewardResp claimTask(Hub& hub, Player& player, const TaskRewardReq& request) {
    const auto* task = findRow(hub.tables().Task, &TaskConfig::taskId, request.taskId);
    if (!task) return {TaskState::NoSuchTask};
    const TaskInfo info = progressOf(player, task->taskId);
    if (info.isReceive) return {TaskState::AlreadyTaken};
    // A preTaskId of 0 starts a chain. Any later task waits until the reward of the one before has
    // been taken, even if its own count is already reached.
    const bool isNextInChain = task->preTaskId == 0 || progressOf(player, task->preTaskId).isReceive;
    if (info.curCount < task->count || !isNextInChain) return {TaskState::Unfinished};
    // Checked after everything else, so an advert counts as a deed only when the claim goes
    // through.
    if (task->isWatchAd != 0) {
        if (!followsAdvert(request)) return {TaskState::AdvertNeeded};
        countDeed(hub, player, Deed::Advert);
    }
    player.detail.taskInfoMap[task->taskId].isReceive = true;
    // This is the score that claimActivity measures its rows against.
    player.detail.activityScore.score += task->activeScore;
    return {0, grantTexts(hub, player, {task->reward})};
}

ActiveRewardResp claimActivity(Hub& hub, Player& player, const ActiveRewardReq& request) {
    DetailInfo& detail = player.detail;
    const auto* row = findRow(hub.tables().ActiveReward, &ActiveRewardConfig::activeScore, request.activeScore);
    // Reaching the score is enough, as claiming does not spend it; the list of claimed rows is
    // what stops a second claim.
    if (!row || detail.activityScore.score < row->activeScore || contains(detail.activeRewardList, row->activeScore)) {
        throw Refusal{403, "not claimable"};
    }
    detail.activeRewardList.push_back(row->activeScore);
    return {grantTexts(hub, player, {row->reward})};
}

SegmentRewardResp claimSeason(Hub& hub, Player& player, const SegmentRewardReq& request) {
    DetailInfo& detail = player.detail;
    const auto& rows = hub.tables().CupCountReward;
    // Season rewards are taken strictly in table order, so the number already claimed is the index
    // of the next row. After two claims only rows[2] can be claimed, and the request must name its
    // cupCount. The highest cup count decides, so cups lost since do not bar a claim.
    const std::size_t next = detail.cupCountRewardList.size();
    if (next >= rows.size() || rows[next].cupCount != request.cupCount ||
        detail.seasonInfo.maxCupCount < request.cupCount) {
        throw Refusal{403, "not claimable"};
    }
    detail.cupCountRewardList.push_back(request.cupCount);
    // Points at the row to be claimed next. After the last row it stays where it is.
    if (next + 1 < rows.size()) detail.seasonInfo.cupRewardSegment = rows[next + 1].segment;
    return {grant(hub, player, rows[next].rewardItems)};
}

}  // namespace

void serveClaims(Hub& hub) {
    hub.on(TcpUrlConst::GetTaskAward, claimTask);
    hub.on(TcpUrlConst::GetActiveAward, claimActivity);
    hub.on(TcpUrlConst::GetSegmentAward, claimSeason);

    // Midnight, for those who are playing through it. The others' day turns at their next login.
    hub.eachPoll([&hub, day = hub.now() / millisPerDay]() mutable {
        // `day` lives in the lambda from one poll to the next, starting with the day on which the
        // service was set up. Only the poll that sees a new day number goes on, and a jump over
        // several days still runs the loop once.
        if (std::exchange(day, hub.now() / millisPerDay) == hub.now() / millisPerDay) return;
        hub.forEachPlayer([&](Player& player) {
            // A listener on the player's own detail address shows that his client is there to
            // receive the commit.
            if (!hub.hasListener(TcpUrlConst::GetDetailInfo + player.id)) return;
            turnDay(hub, player);
            hub.commit(player);
        });
    });
}

}  // namespace orb::dev
