// One reward on offer for a video, so many times a day.
#pragma once

#include "engine/scene/callback.hpp"
#include "engine/scene/component.hpp"
#include "framework/tables/table_manager.hpp"
#include "online/requests/lobby_records.hpp"

namespace orb {

class Button;
class Image;
class Text;

class ADItem : public Component {
public:
    void BindValue(Row<AdConfig> cfg);
    // Runs after each reward.
    void SetCall(Callback<> call) { _call = std::move(call); }

protected:
    void build() override;
    void awake() override;

private:
    int watchedToday() const;
    void RefreshValue(int currCount);
    void OnClickGetBtn();
    void GetCall(const AdRewardResp& resp);

    Image* Icon = nullptr;
    Button* GetBtn = nullptr;
    Node* GettedBtn = nullptr;
    Text* DesLabel = nullptr;
    Text* AdCountLabel = nullptr;
    Text* ItemCountLabel = nullptr;

    Row<AdConfig> _cfg;
    Callback<> _call;
};

}  // namespace orb
