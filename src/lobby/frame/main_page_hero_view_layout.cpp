/*
 * Builds the top tabs of the hero page with a content panel for each, and a caption that Init
 * shows or hides. Both lists are filled in the same pass, so a tab and its panel share an index.
 */
#include "framework/look/widgets.hpp"
#include "framework/views/tab_base.hpp"
#include "lobby/frame/main_page_hero_view.hpp"

namespace orb {

void MainPageHeroView::build() {
    float x = -130;
    for (const std::string name : {"cards", "perks"}) {
        Button& button =
            look::button(node(), name + "Tab", "hero_" + name, {x, 460}, look::mediumButton, look::Tone::Blue);
        Node& marker = look::picture(button.node(), "SelectedObj", "ui/bar_amber", {0, -54}, {160, 14}).node();
        TopTabs.push_back(&button.node().add<TabBase>(button, marker));

        Contents.push_back(&look::panel(node(), name + "Content", {0, -44}, {672, 860}).node());
        // True for the first panel alone, which matches NowTopTabIndex starting at 0.
        Contents.back()->setActive(Contents.size() == 1);
        x += 260;
    }
    LockTitle = &look::caption(node(), "LockTitle", "main_coming_soon", {}, look::muted(32)).node();
}

}  // namespace orb
