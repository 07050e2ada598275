// One milestone of the activity ladder. The whole plate is its button.
#pragma once

#include "framework/tables/table_manager.hpp"
#include "lobby/milestones/milestone_row.hpp"
#include "online/requests/lobby_records.hpp"

namespace orb {

class Button;
class Image;
class MainPageViewActive;
class ShowItem;
class Text;

class ActiveItem : public MilestoneRow {
public:
    void BindValue(int index, MainPageViewActive& activeView);

    // The score that reaches the milestone is also its identity: the claim sends it to the server.
    // It reads `_cfg`, so BindValue comes first.
    int count() const override { return _cfg->activeScore; }
    bool isClaimed() const override;

protected:
    void build() override;
    void awake() override;
    void showGrey(bool grey) override;

private:
    bool isClaimable() const;
    void OnClickGetBtn();
    void GetCall(const ActiveRewardResp& resp);

    Image* PointSp = nullptr;
    Text* PointLabel = nullptr;
    Button* GetBtn = nullptr;
    // Within the class this member hides the type of the same name, hence the `orb::`.
    orb::ShowItem* ShowItem = nullptr;
    Text* name_ = nullptr;
    Text* needed_ = nullptr;

    Row<ActiveRewardConfig> _cfg;
    // Not owned. Set by BindValue and used when a claim is answered, so the page must still exist
    // then.
    MainPageViewActive* _actvieView = nullptr;
};

}  // namespace orb
