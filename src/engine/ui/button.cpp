/*
 * Turns presses and clicks into a squeeze of the node and a `clicked` signal. The event handlers
 * only set held_; update() then moves give_ toward it frame by frame and derives the scale.
 */
#include "engine/ui/button.hpp"

#include "engine/timing/time.hpp"

namespace orb {
namespace {

constexpr float pressSeconds = 0.05f;
constexpr float releaseSeconds = 0.12f;
constexpr float dimmedAlpha = 0.45f;

}  // namespace

void Button::setInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    node().alpha = interactable ? 1 : dimmedAlpha;
}

void Button::onPress(const PointerEvent&) {
    held_ = interactable_;
}

void Button::onRelease() {
    held_ = false;
}

void Button::onClick() {
    if (interactable_) clicked();
}

void Button::onDisable() {
    held_ = false;
    if (std::exchange(give_, 0) > 0) node().flourish.scale = Vec2(1);
}

void Button::update() {
    if (!held_ && give_ == 0) return;
    // From rest, a held 0.01 s frame adds 0.2. The clamp ends a release at exactly 0, which the
    // early return above tests for.
    give_ = std::clamp(give_ + Time::delta() / (held_ ? pressSeconds : -releaseSeconds), 0.f, 1.f);
    node().flourish.scale = Vec2(1 + (pressedScale - 1) * give_);
}

}  // namespace orb
