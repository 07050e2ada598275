// One object of a scene: a place, a rectangle, children and components. Later siblings draw on top.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math.hpp"
#include "engine/scene/object.hpp"

namespace orb {

class Component;
class Graphic;

// What clips, shakes and presses add to a node's look. It never changes the node's own position, scale or angle.
struct Flourish {
    Vec2 offset{0};
    Vec2 scale{1};
    float rotation = 0;
    float alpha = 1;
};

class Node final : public Object {
public:
    explicit Node(std::string name);
    ~Node() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // The tree

    Node& addChild(std::string name, Vec2 position = Vec2(0), Vec2 size = Vec2(0));

    // A new child with one component on it.
    template <class T, class... Args>
    T& spawn(std::string name, Args&&... args) {
        return addChild(std::move(name)).template add<T>(std::forward<Args>(args)...);
    }

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    // The first node of that name under this one, depth first, shown or not.
    Node* find(std::string_view name) const;
    bool isWithin(const Node& ancestor) const;

    // The node becomes the last child, and stays where it is on screen.
    void setParent(Node& parent);
    void moveToFirst();
    void moveToLast();

    // Takes the node and all under it out of the scene at once. Destruction handlers run, and the memory is freed, at
    // the end of the frame.
    void destroy();
    void destroyChildren();

    // Showing. A hidden node is not drawn, takes no input and gets no updates.

    void setActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }

    // Components

    // Constructs the component, then runs its `build`, then its `awake`: at once, or, when the call comes from another
    // `build` or from a scene's builder, once that whole building is done.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component));
        return added;
    }

    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Graphic* graphic() const { return graphic_; }

    // Geometry. The node's origin is its pivot, a fraction of its size from the lower left corner. Its position is
    // measured from the parent's origin or, if it has an anchor, from that fraction of the parent's rectangle.

    Vec2 position{0};
    Vec2 scale{1};
    float rotation = 0;
    Vec2 size{0};
    Vec2 pivot{0.5f};
    std::optional<Vec2> anchor;

    float alpha = 1;             // fades everything under the node too
    bool clipsChildren = false;  // a mask: what is under the node shows, and takes input, only inside its rectangle
    bool ignoresInput = false;   // the pointer passes through the node and all under it
    Flourish flourish;

    Rect rect() const { return {-pivot * size, (1.f - pivot) * size}; }

    // World space is the screen's layout space.
    Vec2 worldPosition() const { return toWorld().origin; }
    void setWorldPosition(Vec2 point) { position = positionFor(point); }
    // The `position` that would put the node at a world point.
    Vec2 positionFor(Vec2 worldPoint) const;
    Transform toWorld() const;
    Rect worldRect() const { return toWorld().bounds(rect()); }
    // From this node's space to its parent's, flourish included.
    Transform drawnTransform() const;

private:
    friend class Graphic;
    friend class Scenes;

    void attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> detach();
    Vec2 anchorPoint() const;
    void refreshActive();
    void expireTree();

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Graphic* graphic_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
};

}  // namespace orb
