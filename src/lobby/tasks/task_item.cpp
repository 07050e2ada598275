/*
 * Shows a task's progress and claims its reward. BindValue picks the button that fits the state; a
 * click on either claim button goes through OnClickGet, which sends at once or plays a video
 * first. A good answer shows the items and raises the refresh event, on which the task page fills
 * its list again. Progress is read from the player data at each call, not kept in the row.
 */
#include "lobby/tasks/task_item.hpp"

#include "framework/events/event_dispatcher.hpp"
#include "framework/look/widgets.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/reward/get_manager.hpp"
#include "framework/reward/show_item.hpp"
#include "framework/text/localization_manager.hpp"
#include "framework/views/tips_view.hpp"
#include "lobby/frame/main_page_controller.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/requests/addresses.hpp"
#include "online/requests/log_failure.hpp"
#include "online/requests/tcp_manager.hpp"
#include "online/sdk/watched_advert.hpp"

namespace orb {

TaskInfo taskProgress(int taskId) {
    const auto& tasks = playerData().detalInfo.taskInfoMap;
    const auto found = tasks.find(taskId);
    // A task the player data doesn't list yields a default TaskInfo, and the lookup adds no entry
    // to the map.
    return found == tasks.end() ? TaskInfo{} : found->second;
}

bool isClaimable(const TaskConfig& task) {
    const TaskInfo progress = taskProgress(task.taskId);
    // Both halves matter: 5 of 5 is claimable until the reward is received, though the count stays
    // reached.
    return progress.curCount >= task.count && !progress.isReceive;
}

void TaskItem::awake() {
    // Both buttons can share a handler because OnClickGet reads from the task whether a video is
    // due.
    for (Button* button : {BtnGet, BtnAD}) button->clicked.add(*this, [this] { OnClickGet(); });
    BtnGoto->clicked.add(*this, [] { MainPageController::Instance()->PageTo(MainPageController::battlePage, true); });
}

void TaskItem::BindValue(int taskID) {
    _cfg = TableManager::GetTable<TaskTbl>()->GetCfgByID(taskID);
    if (!_cfg) return setActive(false);
    const TaskInfo progress = taskProgress(taskID);
    ShowItem->bindRewardText(_cfg->reward, true);
    look::Bar{Mslider, SliderLabel}.show(progress.curCount, _cfg->count);
    Desc->setText(_cfg->desc);
    points_->setText("+" + std::to_string(_cfg->activeScore));
    points_->setActive(_cfg->activeScore > 0);
    claimableLook_->setActive(isClaimable(*_cfg));
    takenMark_->setActive(progress.isReceive);

    const bool finished = progress.curCount >= _cfg->count;
    // Exactly one of the three buttons shows: one of the first two once the count is reached,
    // depending on the advert flag, and the third before that.
    BtnGet->setActive(finished && _cfg->isWatchAd == 0);
    BtnAD->setActive(finished && _cfg->isWatchAd != 0);
    BtnGoto->setActive(!finished);
    for (Button* button : {BtnGet, BtnAD}) {
        // A taken task still counts as finished, so its button stays, grey and with other words.
        // Both outcomes are set each time, since a row may be bound again to another task.
        AtlasManager::SetChildrenGray(button->node(), progress.isReceive);
        look::labelOf(*button).setText(localized(progress.isReceive ? "task_taken" : "task_get"));
    }
}

void TaskItem::OnClickGet() {
    // Also stops clicks on the greyed button of a taken task.
    if (!isClaimable(*_cfg)) return;
    if (_cfg->isWatchAd == 0) return send({{}, _cfg->taskId});
    // By the end of the video this row may be showing another task.
    SDKManager::Instance()->PlayVideoAd(AdType::Task, *this, [this, taskId = _cfg->taskId] {
        send({watchedAdvert(AdType::Task), taskId});
    });
}

void TaskItem::send(const TaskRewardReq& req) {
    // Whether an advert was watched is copied out of `req`, a reference that may be gone when the
    // answer arrives.
    TcpManager::Instance()->Send<TaskRewardReq, TaskRewardResp>(
        *this, TcpUrlConst::GetTaskAward, req, GetCall, [watched = req.adId.has_value()](const std::string& error) {
            if (!watched) return noteFailure(error);
            logFailure(error);
            // The player has already sat through the video, so a log entry alone would leave them
            // without an explanation.
            tellRewardUnclaimed();
        });
}

void TaskItem::GetCall(const TaskRewardResp& resp) {
    // A refusal ends here, with no items shown and no refresh: state 2 shows the text
    // "task_state_2".
    if (resp.state != 0) return TipsView::Instance()->ShowByKey("task_state_" + std::to_string(resp.state));
    GetManager::Instance()->ShowItems(resp.displayItems);
    EventDispatcher::instance().DispatchEvent(EventDef::Event_RefreshTask);
}

}  // namespace orb
