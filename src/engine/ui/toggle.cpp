/*
 * Flips which of its two nodes is active on a click, then raises `changed` and lastly `clicked`.
 */
#include "engine/ui/toggle.hpp"

namespace orb {

void Toggle::setOn(bool on) {
    onLook_.setActive(on);
    offLook_.setActive(!on);
}

void Toggle::onClick() {
    if (!interactable()) return;
    setOn(!isOn());
    changed(isOn());
    Button::onClick();
}

}  // namespace orb
