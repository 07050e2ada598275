/*
 * Fills the task page's two tabs from the task table and the player's progress. Entering the page,
 * turning to the other tab and the refresh event all end in FillInfo, which filters and orders the
 * tasks of the current tab and binds a row to each. `_type` decides both which list is filled and
 * which tab's nodes are visible.
 */
#include "lobby/tasks/main_page_task_view.hpp"

#include <algorithm>

#include "engine/ui/button.hpp"
#include "framework/events/event_dispatcher.hpp"
#include "lobby/tasks/activity_time.hpp"

namespace orb {

void MainPageTaskView::Init() {
    DailyBtn->clicked.add(*this, [this] { OnClickDailyTab(); });
    AchieveBtn->clicked.add(*this, [this] { OnClickAchieveTab(); });
    EventDispatcher::instance().Regist(EventDef::Event_RefreshTask, {this, &MainPageTaskView::RefreshTask});
    ChangeStates();
}

void MainPageTaskView::turnTo(ListType type) {
    // The exchange stores the new tab and yields the old one, so a click on the tab already open
    // refills nothing.
    if (std::exchange(_type, type) != type) FillInfo();
}

void MainPageTaskView::FillInfo() {
    ChangeStates();
    const auto table = TableManager::GetTable<TaskTbl>();
    const bool daily = _type == ListType::Daily;
    Tasks tasks = daily ? GetDailyList(table->GetDailyTask()) : GetAchieveList(table->GetAchieveTask());
    // Claimable tasks go to the front and the rest keep their order, which is why the partition
    // must be stable. Daily tasks A taken, B under way and C claimable leave GetDailyList as B, C,
    // A and end as C, B, A.
    std::ranges::stable_partition(tasks, [](const auto& task) { return isClaimable(*task); });
    (daily ? _dailyList : _achieveList).fill(tasks, [](TaskItem& row, const auto& task) {
        row.BindValue(task->taskId);
    });
    emptyNote_->setActive(tasks.empty());
}

void MainPageTaskView::ChangeStates() {
    for (Node* part : {DailyOn, DailyTrans}) part->setActive(_type == ListType::Daily);
    for (Node* part : {AchieveOn, AchieveTrans}) part->setActive(_type == ListType::Achievements);
}

MainPageTaskView::Tasks MainPageTaskView::GetDailyList(Tasks tasks) {
    dropEndedActivityTasks(tasks);
    // CheckTaskFinished means that the reward has been received; a task with its count reached but
    // unclaimed still stays in front.
    std::ranges::stable_partition(tasks, [](const auto& task) { return !CheckTaskFinished(task->taskId); });
    return tasks;
}

MainPageTaskView::Tasks MainPageTaskView::GetAchieveList(Tasks tasks) {
    std::erase_if(tasks, [](const auto& task) {
        // A `preTaskId` of 0 marks the start of a chain. In a chain 1, 2, 3 with only the reward
        // of 1 taken, 1 goes as received and 3 goes because 2 is still open, which leaves 2.
        const bool isReached = task->preTaskId == 0 || CheckTaskFinished(task->preTaskId);
        return !isReached || CheckTaskFinished(task->taskId);
    });
    dropEndedActivityTasks(tasks);
    return tasks;
}

void MainPageTaskView::dropEndedActivityTasks(Tasks& tasks) {
    constexpr int activityTag = 1;
    if (!CheckNowInActive())
        std::erase_if(tasks, [](const Row<TaskConfig>& task) { return task->tagType == activityTag; });
}

bool MainPageTaskView::CheckNowInActive() {
    return secondsLeft(currentActivity()) > 0;
}

}  // namespace orb
