// The confirm page. Open it with {std::string text} or {std::string text, Callback<> onConfirmed}.
#pragma once

#include "engine/scene/callback.hpp"
#include "framework/views/ui_base.hpp"

namespace orb {

class Text;

class TipsPage : public UIBase {
public:
    void OnEnter(const Args& obj) override;

protected:
    void build() override;
    void awake() override;

private:
    void confirm();
    void allowAnswer(bool allowed);

    Button* SureBtn = nullptr;
    Button* CloseBtn = nullptr;
    Text* DesLabel = nullptr;
    Callback<> _confirmAction;
};

}  // namespace orb
