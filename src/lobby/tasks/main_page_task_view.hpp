// The lobby's task page: the daily tasks and the achievement chains, a tab each.
#pragma once

#include "framework/look/row_list.hpp"
#include "lobby/frame/main_page_view_base.hpp"
#include "lobby/tasks/task_item.hpp"

namespace orb {

class MainPageTaskView : public MainPageViewBase {
public:
    MainPageTaskView() : MainPageViewBase(MainPageType::Task) {}

    void Init() override;
    void OnEnter() override { FillInfo(); }

protected:
    void build() override;

private:
    using Tasks = std::vector<Row<TaskConfig>>;
    enum class ListType { Daily = 1, Achievements = 2 };

    void OnClickDailyTab() { turnTo(ListType::Daily); }
    void OnClickAchieveTab() { turnTo(ListType::Achievements); }
    void turnTo(ListType type);
    void RefreshTask() { FillInfo(); }
    void FillInfo();
    void ChangeStates();

    // Those whose reward is taken come last.
    static Tasks GetDailyList(Tasks tasks);
    // Of each chain, the first step whose reward is still open.
    static Tasks GetAchieveList(Tasks tasks);
    static void dropEndedActivityTasks(Tasks& tasks);
    static bool CheckNowInActive();
    static bool CheckTaskFinished(int taskID) { return taskProgress(taskID).isReceive; }

    Node* DailyTrans = nullptr;
    Node* AchieveTrans = nullptr;
    Node* DailyOn = nullptr;
    Node* AchieveOn = nullptr;
    Button* DailyBtn = nullptr;
    Button* AchieveBtn = nullptr;
    Node* emptyNote_ = nullptr;

    ListType _type = ListType::Daily;
    RowList<TaskItem> _dailyList;
    RowList<TaskItem> _achieveList;
};

}  // namespace orb
