// A piece of behaviour on a node, with the handlers that the engine calls. An exception that leaves one is logged and
// the frame goes on.
#pragma once

#include "engine/scene/node.hpp"

namespace orb {

class Component : public Object {
public:
    // Not yet there in the constructor; use `build`.
    Node& node() const { return *node_; }

    void setActive(bool active) { node_->setActive(active); }
    bool activeSelf() const { return node_->activeSelf(); }

    // A disabled component gets no updates or input, and is not drawn.
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    bool running() const { return running_; }

protected:
    // Makes the component's own widgets. Other parts of the scene may not exist yet.
    virtual void build() {}
    // Creation. Runs whether or not the node is shown, once everything built with it exists; inner components first.
    virtual void awake() {}
    // The component has become shown and enabled, or stopped being so.
    virtual void onEnable() {}
    virtual void onDisable() {}
    // Once, before the first update.
    virtual void start() {}
    // Every frame while shown, oldest component first.
    virtual void update() { updates_ = false; }
    virtual void lateUpdate() { lateUpdates_ = false; }
    // At the end of the frame of the destruction: handles are already empty, but no memory has been freed. Within one
    // tree, later siblings go first.
    virtual void onDestroy() {}

private:
    friend class Node;
    friend class Scenes;

    void refreshRunning();
    bool takesUpdates() const { return started_ && (updates_ || lateUpdates_); }

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool running_ = false;
    bool started_ = false;
    bool updates_ = true;  // cleared by the base handlers, so that those who keep them cost nothing
    bool lateUpdates_ = true;
};

}  // namespace orb
