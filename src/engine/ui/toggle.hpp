// A button that flips between on and off, and shows one of two nodes for it.
#pragma once

#include "engine/ui/button.hpp"

namespace orb {

class Toggle : public Button {
public:
    Toggle(Node& onLook, Node& offLook, bool on = true) : onLook_(onLook), offLook_(offLook) { setOn(on); }

    Signal<bool> changed;  // by the player only

    bool isOn() const { return onLook_.activeSelf(); }
    void setOn(bool on);

    void onClick() override;

private:
    Node& onLook_;
    Node& offLook_;
};

}  // namespace orb
