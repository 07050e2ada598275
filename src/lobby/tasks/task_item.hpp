// One task with its progress, and the button that takes its reward.
#pragma once

#include "engine/scene/component.hpp"
#include "framework/tables/table_manager.hpp"
#include "online/requests/detail_info.hpp"
#include "online/requests/lobby_records.hpp"

namespace orb {

class Button;
class ShowItem;
class Slider;
class Text;

// A task that the player's record lacks has not been begun.
TaskInfo taskProgress(int taskId);
// Finished, and its reward not yet taken.
bool isClaimable(const TaskConfig& task);

class TaskItem : public Component {
public:
    void BindValue(int taskID);

protected:
    void build() override;
    void awake() override;

private:
    void OnClickGet();
    void send(const TaskRewardReq& req);
    static void GetCall(const TaskRewardResp& resp);

    orb::ShowItem* ShowItem = nullptr;
    Text* SliderLabel = nullptr;
    Slider* Mslider = nullptr;
    Text* Desc = nullptr;
    Button* BtnGet = nullptr;
    Button* BtnGoto = nullptr;
    Button* BtnAD = nullptr;
    Node* claimableLook_ = nullptr;
    Node* takenMark_ = nullptr;
    Text* points_ = nullptr;

    Row<TaskConfig> _cfg;
};

}  // namespace orb
