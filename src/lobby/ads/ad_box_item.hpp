// A box that opens once so many videos have been watched today.
#pragma once

#include "engine/scene/component.hpp"
#include "framework/tables/table_manager.hpp"
#include "online/requests/lobby_records.hpp"

namespace orb {

// Declares a reward box whose widgets are made in `build`, wired in `awake` and filled by
// `BindValue`, after which a tap can claim the reward.
class Button;
class Image;
class Text;

class ADBoxItem : public Component {
public:
    void BindValue(Row<AdRewardConfig> cfg);

protected:
    void build() override;
    void awake() override;

private:
    using ClaimedMap = std::map<int, bool>;

    bool isReached() const;
    bool isClaimedIn(const ClaimedMap& claimed) const;
    void RefreshData(const ClaimedMap& claimed);
    void OnClickGetBtn();
    void GetCall(const AdCountRewardResp& resp);

    Image* Icon = nullptr;
    Node* ReachPoint = nullptr;
    Text* PointLabel = nullptr;
    Button* GetBtn = nullptr;
    Text* nameLabel = nullptr;
    Node* claimableLook_ = nullptr;
    Node* claimedMark_ = nullptr;

    // Set by `BindValue`. The checks and the tap handler read it, so a box must be bound before it
    // is used.
    Row<AdRewardConfig> _cfg;
};

}  // namespace orb
