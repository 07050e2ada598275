#include "app/main_scene.hpp"

#include "framework/views/tips_page.hpp"
#include "framework/views/ui_manager.hpp"

namespace orb {

// From the bottom of the screen's pile to its top.
void buildMainScene(Node& root, [[maybe_unused]] const Settings& settings) {
    // The lobby

    // The views that open over it
    auto& ui = root.spawn<UIManager>("UIManager");
    ui.addView<TipsPage>("ui_tips");

    // The battle, with its search and its result

    // The reward pop-up

    // The tutorial
}

}  // namespace orb
