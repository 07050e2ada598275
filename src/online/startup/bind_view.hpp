// Binds an account name and a password to the player, so that typing them logs in to him from anywhere.
#pragma once

#include "framework/views/ui_base.hpp"

namespace orb {

class InputField;

class BindView : public UIBase {
public:
    void OnEnter(const Args& obj) override;

protected:
    void build() override;
    void awake() override;

private:
    void OnClickSureBtn();

    Button* Shadow = nullptr;
    InputField* AccountField = nullptr;
    InputField* PwdField = nullptr;
    InputField* Pwd2Field = nullptr;
    Button* SureBtn = nullptr;
    Button* closeButton_ = nullptr;
};

}  // namespace orb
