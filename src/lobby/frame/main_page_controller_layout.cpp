/*
 * Builds the scroll view, has the pages made inside it and adds the tab bar, with a plain and a
 * larger selected node for each tab. ChangeButton later shows one of the two and sets its x, so
 * the tabs are created without a place of their own.
 */
#include "engine/timing/clip_player.hpp"
#include "framework/look/widgets.hpp"
#include "lobby/frame/main_page_controller.hpp"

namespace orb {

namespace {

// From tabBarTop down to the lower screen edge: a screen 1280 high gives -512 + 640 = 128.
constexpr float barHeight = tabBarTop + screenHeight / 2;
constexpr Vec2 tabSize{132, barHeight};
// Takes the width that four plain tabs leave, so the row fills the screen exactly whichever tab is
// selected.
constexpr Vec2 selectedSize{screenWidth - 4 * tabSize.x, barHeight + 28};

Node& addTab(Node& bar, const std::string& name) {
    Node& tab = bar.addChild(name, {}, tabSize);
    look::icon(tab, "Icon", "ui/tab_" + name, {0, 14}, 76);
    look::caption(tab, "Label", "main_tab_" + name, {0, -40}, look::muted(), {tabSize.x - 12, 0});
    return tab;
}

Node& addSelectedTab(Node& bar, const std::string& name) {
    // Raised by half the extra height, 14, so that both kinds of tab end at the same lower edge.
    Node& tab = look::picture(bar, name, "ui/lobby_tab", {0, (selectedSize.y - barHeight) / 2}, selectedSize).node();
    look::glow(tab, "Glow", {0, 18}, {190, 150}, look::gold.withAlpha(0.35f));
    look::icon(tab, "Icon", "ui/tab_" + name, {0, 20}, 108);
    look::caption(tab, "Label", "main_tab_" + name, {0, -52}, look::heading(30), {selectedSize.x - 24, 0});
    tab.add<Button>().pressedScale = 1;
    tab.add<ClipPlayer>(std::vector<Clip>{{"Select",
                                           0.35f,
                                           {{Clip::Y, {{0, -24}, {0.5f, 0, Ease::OutCubic}}},
                                            {Clip::Scale, {{0, 0.6f}, {1, 1, Ease::OutBack}}, "Icon"}}}},
                        "Select");
    tab.setActive(false);
    return tab;
}

}  // namespace

void MainPageController::build() {
    node().size = screenSize;
    _rect = &node().add<ScrollView>(ScrollView::Axis::Horizontal);
    _rect->inertia = _rect->elastic = _rect->usesWheel = false;
    content = &_rect->content();
    // addPage puts its nodes into `content`, so that has to be set before the pages are made.
    makePages_(*this);
    buildTabBar();
}

Node& MainPageController::makePageNode(std::string name) {
    const auto index = static_cast<float>(content->children().size());
    return content->addChild(std::move(name), {(index + 0.5f) * screenWidth, 0}, screenSize);
}

// The bar lies beside the pager, so that a drag on it does not move the pages.
void MainPageController::buildTabBar() {
    const Vec2 centre{0, tabBarTop - barHeight / 2};
    Node& bar = look::picture(*node().parent(), "TabBar", "ui/lobby_tab_bar", centre, {screenWidth, barHeight}).node();
    // The order gives the page indices, so "tour" must stay at tourPage, 3. MainPageView lists the
    // same names to keep a second click sound off these buttons.
    for (const char* name : {"shop", "active", "battle", "tour", "task"}) {
        BottomBtnList.push_back(&addTab(bar, name).add<Button>());
        SeletedBtnList.push_back(&addSelectedTab(bar, name));
    }
}

}  // namespace orb
