// The panel of the start scene on which the player types a name and an identity card number.
#pragma once

#include "engine/scene/component.hpp"

namespace orb {

class Button;
class InputField;
class StartPage;

class IdPage : public Component {
public:
    // Shows the panel. It takes one submission, whose outcome `page` handles, until it is opened again.
    void onOpen(StartPage& page);

protected:
    void build() override;
    void awake() override;

private:
    void submit();

    Button* btnSure = nullptr;
    Button* btnXieyi = nullptr;  // opens `tipObj`, the notice of what the entries are used for
    Button* btnClose = nullptr;  // closes that notice
    InputField* txtName = nullptr;
    InputField* txtId = nullptr;
    Node* tipObj = nullptr;
    Handle<StartPage> startPage;
};

}  // namespace orb
