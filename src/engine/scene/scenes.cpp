/*
 * Holds the tree of the current scene and calls the handlers of its components. A new component is
 * built by adopt, woken when the outermost building call ends, and started by runStarts, which
 * also collects the list that the two update passes walk. Destroyed nodes wait in destroyed_ until
 * freeDestroyed runs their handlers and frees them. loadPending swaps one scene for another, while
 * the kept and overlay layers stay.
 */
#include "engine/scene/scenes.hpp"

#include "engine/guard.hpp"
#include "engine/log.hpp"

namespace orb {

Scenes::Scenes()
    : stage_(std::make_unique<Node>("")),
      scene_(&stage_->addChild("", Vec2(0), screenSize)),
      kept_(&stage_->addChild("kept", Vec2(0), screenSize)),
      overlay_(&stage_->addChild("overlay", Vec2(0), screenSize)) {}

Scenes::~Scenes() = default;

void Scenes::define(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

void Scenes::keep(Node& node) {
    node.setParent(*kept_);
}

void Scenes::release(Node& node) {
    node.setParent(*scene_);
    node.moveToFirst();
}

void Scenes::adopt(Component& component) {
    components_.push_back(&component);
    building([&] {
        component.build();
        // Added after build, so components made inside it stand earlier in the list and wake
        // first.
        unawoken_.push_back(&component);
    });
}

void Scenes::building(const std::function<void()>& work) {
    ++buildDepth_;
    try {
        work();
    } catch (...) {
        if (--buildDepth_ == 0) unawoken_.clear();
        throw;
    }
    if (--buildDepth_ > 0) return;
    // The list is emptied first, so a component added by an awake handler goes through a building
    // call of its own and wakes at once.
    for (Component* component : std::exchange(unawoken_, {})) {
        if (!component->alive()) continue;
        guarded("a creation handler", [&] { component->awake(); });
        // Set only after awake, so that onEnable does not come before it.
        component->awoken_ = true;
        component->refreshRunning();
    }
}

// Handlers add components as they go, so the loop goes by index. What is added during the updates first updates in the
// next frame.
void Scenes::runStarts() {
    // Cleared before the loop: a start handler that shows an older component sets it again for the
    // next call.
    if (!std::exchange(startsDue_, false)) return;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (!component.running_ || component.started_) continue;
        component.started_ = true;
        guarded("a start handler", [&] { component.start(); });
    }
    updating_.clear();
    std::ranges::copy_if(components_, std::back_inserter(updating_), &Component::takesUpdates);
}

void Scenes::runUpdates() {
    for (Component* component : updating_) {
        if (component->updates_ && component->running_) guarded("an update", [&] { component->update(); });
    }
}

void Scenes::runLateUpdates() {
    // What was shown in this frame starts now, so that a layout is in place before it is first drawn.
    runStarts();
    for (Component* component : updating_) {
        if (component->lateUpdates_ && component->running_) guarded("a late update", [&] { component->lateUpdate(); });
    }
    std::erase_if(updating_, std::not_fn(&Component::takesUpdates));
}

void Scenes::bury(std::unique_ptr<Node> node) {
    destroyed_.push_back(std::move(node));
}

void Scenes::runDestroyHandlers(Node& node) {
    for (std::size_t i = node.components_.size(); i-- > 0;) {
        Component& component = *node.components_[i];
        if (component.awoken_) guarded("a destruction handler", [&] { component.onDestroy(); });
    }
    for (std::size_t i = node.children_.size(); i-- > 0;) runDestroyHandlers(*node.children_[i]);
}

void Scenes::freeDestroyed() {
    // Handlers and destructors may destroy further nodes.
    while (!destroyed_.empty()) {
        // By index, because a handler may bury more nodes and so grow the list.
        for (std::size_t i = 0; i < destroyed_.size(); ++i) runDestroyHandlers(*destroyed_[i]);
        // These lists hold bare pointers, so the dead must leave them before the memory goes.
        for (auto* list : {&components_, &updating_}) std::erase_if(*list, std::not_fn(&Component::alive));
        // Moved out first, so that a destructor that buries another node adds to a fresh list,
        // which the loop then takes up.
        std::exchange(destroyed_, {}).clear();
    }
}

void Scenes::loadPending() {
    if (!pending_) return;
    const std::string name = *std::exchange(pending_, std::nullopt);
    const auto builder = builders_.find(name);
    if (builder == builders_.end()) return Log::error("There is no scene \"{}\"", name);

    // One after the other, so that the old singletons are gone before the new ones register.
    Node& old = *std::exchange(scene_, &stage_->addChild(name, Vec2(0), screenSize));
    // addChild puts the new scene last, which would draw it over the kept and overlay layers.
    scene_->moveToFirst();
    old.destroy();
    freeDestroyed();
    guarded("a scene's builder", [&] { building([&] { builder->second(*scene_); }); });
}

void Scenes::destroyAll() {
    // The children of every layer go while all three layers are still alive.
    for (Node* layer : {scene_, kept_, overlay_}) layer->destroyChildren();
    for (Node* layer : {scene_, kept_, overlay_}) layer->destroy();
    freeDestroyed();
}

}  // namespace orb
