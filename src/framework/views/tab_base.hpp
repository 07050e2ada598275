// A tab button, with the mark that shows while it is the selected one.
#pragma once

#include "engine/scene/component.hpp"

namespace orb {

class Button;

class TabBase : public Component {
public:
    TabBase(orb::Button& button, Node& selectedObj) : Button(&button), SelectedObj(&selectedObj) {}

    orb::Button* Button;
    Node* SelectedObj;

    virtual void BindValue(bool selected) { SelectedObj->setActive(selected); }
};

}  // namespace orb
