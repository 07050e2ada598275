// One milestone of the activity ladder. The whole plate is its button.
#pragma once

#include <array>

#include "engine/scene/component.hpp"
#include "framework/tables/table_manager.hpp"
#include "online/requests/lobby_records.hpp"

namespace orb {

class Button;
class Image;
class MainPageViewActive;
class ShowItem;
class Text;

class ActiveItem : public Component {
public:
    // A milestone that can be claimed keeps the look of one not reached until the bar halts at it.
    void BindValue(int index, MainPageViewActive& activeView);
    void SetCanGet() { setLook(Claimable); }

    int points() const { return _cfg->activeScore; }
    bool isClaimable() const;

protected:
    void build() override;
    void awake() override;

private:
    enum Look { NotClaimed, Claimable, Claimed };

    void SetGeted() { setLook(Claimed); }
    void SetNotGet() { setLook(NotClaimed); }
    void setLook(Look look);
    void HideAllBgs();
    bool isClaimed() const;
    void OnClickGetBtn();
    void GetCall(const ActiveRewardResp& resp);

    std::array<Node*, 3> Bgs{};
    Node* GetPoint = nullptr;
    Image* PointSp = nullptr;
    Text* PointLabel = nullptr;
    Button* GetBtn = nullptr;
    orb::ShowItem* ShowItem = nullptr;
    Node* Eff = nullptr;
    Text* name_ = nullptr;
    Text* needed_ = nullptr;

    Row<ActiveRewardConfig> _cfg;
    MainPageViewActive* _actvieView = nullptr;
};

}  // namespace orb
