// The node tree: the loaded scene, above it the nodes kept across loads, and above those the host's overlay. Also runs
// the handlers of every component in it.
#pragma once

#include <map>

#include "engine/scene/component.hpp"

namespace orb {

class Scenes {
public:
    using Builder = std::function<void(Node& root)>;

    Scenes();
    ~Scenes();

    void define(std::string name, Builder builder);

    // At the end of the frame the scene is destroyed, and only then the named one built. The last request wins.
    void load(std::string name) { pending_ = std::move(name); }
    const std::string& activeName() const { return scene_->name(); }

    // Lets a node outlive scene loads, or puts it back into the scene, where it is the last to be destroyed.
    void keep(Node& node);
    void release(Node& node);

    Node& stage() const { return *stage_; }
    Node& root() const { return *scene_; }
    Node& overlay() const { return *overlay_; }

    const std::vector<Component*>& components() const { return components_; }

private:
    friend class Component;
    friend class Engine;
    friend class Node;

    void adopt(Component& component);
    void bury(std::unique_ptr<Node> node);
    void building(const std::function<void()>& work);
    void runStarts();
    void runUpdates();
    void runLateUpdates();
    void freeDestroyed();
    void runDestroyHandlers(Node& node);
    void loadPending();
    void destroyAll();

    std::unique_ptr<Node> stage_;
    Node* scene_;
    Node* kept_;
    Node* overlay_;
    std::map<std::string, Builder> builders_;
    std::optional<std::string> pending_;
    std::vector<Component*> components_;
    // Few of a scene's thousands of components start or update in a frame, and visiting the rest would be most of its
    // work.
    std::vector<Component*> updating_;
    bool startsDue_ = false;
    std::vector<Component*> unawoken_;
    std::vector<std::unique_ptr<Node>> destroyed_;
    int buildDepth_ = 0;
};

}  // namespace orb
