/*
 * Keeps the scene's tree: ownership, visibility and places. A node owns its children and
 * components, and moving or destroying it starts with detach, which hands its ownership to the
 * caller. Destroying gives the node to Scenes, empties the handles to the whole subtree and then
 * lets refreshActive switch its components off. Positions are relative to the parent, and world
 * transforms are worked out by walking up to the root.
 */
#include "engine/scene/node.hpp"

#include "engine/engine.hpp"
#include "engine/scene/scenes.hpp"

namespace orb {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    while (!children_.empty()) children_.pop_back();
    while (!components_.empty()) components_.pop_back();
}

Node& Node::addChild(std::string name, Vec2 childPosition, Vec2 childSize) {
    Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(name)));
    child.parent_ = this;
    child.position = childPosition;
    child.size = childSize;
    child.activeInHierarchy_ = activeInHierarchy_;
    if (!alive()) child.expire();
    return child;
}

Node* Node::find(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (Node* found = child->find(name)) return found;
    }
    return nullptr;
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

std::unique_ptr<Node> Node::detach() {
    // The node must have a parent. parent_ keeps its value, which moveToFirst and moveToLast rely
    // on.
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::setParent(Node& parent) {
    // Moving a node under itself or its own descendant would make a ring cut off from the tree.
    if (!alive() || parent.isWithin(*this)) return;
    if (!parent.alive()) return destroy();
    // Read before the move and applied after parent_ has changed. With unscaled, unrotated parents
    // at x 100 and x 50 and no anchor, a node at 10 stands at 110 and ends up at 60. Its scale and
    // rotation are not adjusted.
    const Vec2 onScreen = worldPosition();
    parent.children_.push_back(detach());
    parent_ = &parent;
    setWorldPosition(onScreen);
    refreshActive();
}

void Node::moveToFirst() {
    if (!alive()) return;
    auto self = detach();
    parent_->children_.insert(parent_->children_.begin(), std::move(self));
}

void Node::moveToLast() {
    if (alive()) parent_->children_.push_back(detach());
}

void Node::destroy() {
    if (!alive()) return;
    engine().scenes().bury(detach());
    // Expired before the handlers run: refreshActive then sees a dead node and turns it off, and a
    // handler that calls destroy again changes nothing.
    expireTree();
    refreshActive();
}

void Node::destroyChildren() {
    while (alive() && !children_.empty()) children_.back()->destroy();
}

void Node::expireTree() {
    expire();
    for (const auto& component : components_) component->expire();
    for (const auto& child : children_) child->expireTree();
}

void Node::setActive(bool active) {
    activeSelf_ = active;
    refreshActive();
}

void Node::refreshActive() {
    const bool active = activeSelf_ && alive() && (!parent_ || parent_->activeInHierarchy_);
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;

    // Handlers run once the whole subtree has changed, since they may rearrange it.
    std::vector<Component*> affected;
    const auto spread = [&](const auto& self, Node& node) -> void {
        node.activeInHierarchy_ = active;
        for (const auto& component : node.components_) affected.push_back(component.get());
        for (const auto& child : node.children_) {
            if (child->activeSelf_) self(self, *child);
        }
    };
    spread(spread, *this);
    for (Component* component : affected) component->refreshRunning();
}

void Node::attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // adopt runs build, which may ask for node(), so this must come first.
    added.node_ = this;
    if (!alive()) added.expire();
    engine().scenes().adopt(added);
}

Vec2 Node::anchorPoint() const {
    // In a parent of 200 by 100 with a centred pivot, an anchor of (1, 0.5) gives (100, 0).
    return anchor && parent_ ? parent_->rect().at(*anchor) : Vec2(0);
}

Vec2 Node::positionFor(Vec2 worldPoint) const {
    return parent_ ? parent_->toWorld().undo(worldPoint) - anchorPoint() : worldPoint;
}

Transform Node::toWorld() const {
    const Transform own = Transform::of(anchorPoint() + position, rotation, scale);
    return parent_ ? parent_->toWorld() * own : own;
}

Transform Node::drawnTransform() const {
    return Transform::of(anchorPoint() + position + flourish.offset, rotation + flourish.rotation,
                         scale * flourish.scale);
}

}  // namespace orb
