/*
 * Keeps running_ in step with creation, the enabled flag and the node's visibility, and calls
 * onEnable or onDisable only when the result changes.
 */
#include "engine/scene/component.hpp"

#include "engine/engine.hpp"
#include "engine/guard.hpp"
#include "engine/scene/scenes.hpp"

namespace orb {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refreshRunning();
}

void Component::refreshRunning() {
    const bool running = awoken_ && enabled_ && node_->activeInHierarchy();
    if (running == running_) return;
    // Set before the handler, which may itself hide or disable the component and come back here.
    running_ = running;
    if (running && !started_) engine().scenes().startsDue_ = true;
    guarded("an enable handler", [&] { running ? onEnable() : onDisable(); });
}

}  // namespace orb
