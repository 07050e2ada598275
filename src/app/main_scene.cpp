#include "app/main_scene.hpp"

#include "framework/views/ui_manager.hpp"

namespace orb {

// From the bottom of the screen's pile to its top.
void buildMainScene(Node& root, [[maybe_unused]] const Settings& settings) {
    // The lobby

    // The views that open over it
    root.addChild("UIManager", Vec2(0), screenSize).add<UIManager>();

    // The battle, with its search and its result

    // The reward pop-up

    // The tutorial
}

}  // namespace orb
