// Makes its node, with all under it, something to click. It gives under a press.
#pragma once

#include "engine/input/handlers.hpp"
#include "engine/scene/callback.hpp"
#include "engine/scene/component.hpp"

namespace orb {

class Button : public Component, public PressHandler {
public:
    Signal<> clicked;
    float pressedScale = 0.93f;  // 1 for a backdrop that only catches the click

    // A button that is not interactable is dimmed. Like a disabled one, it swallows the press and does nothing.
    void setInteractable(bool interactable);
    bool interactable() const { return interactable_; }

    void onPress(const PointerEvent& event) override;
    void onRelease() override;
    void onClick() override;

protected:
    void onDisable() override;
    void update() override;

private:
    bool interactable_ = true;
    bool held_ = false;
    float give_ = 0;  // 0 at rest, 1 fully pressed
};

}  // namespace orb
