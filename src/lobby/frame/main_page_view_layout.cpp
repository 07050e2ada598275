/*
 * Builds the lobby's frame: the night sky, the pager, the top bar, the settings drawer with its
 * gear, and the testers' panel. The pager hangs its tab bar on this node, beside itself. The
 * widget pointers stored here are used by awake and the click handlers, so they must be set first.
 * The drawer and the testers' panel both begin hidden.
 */
#include "framework/look/screens.hpp"
#include "framework/look/widgets.hpp"
#include "lobby/frame/main_page_view.hpp"
#include "lobby/gm/gm_page.hpp"

namespace orb {

namespace {

constexpr float topLine = 579;
constexpr Vec2 drawerSize{372, 492};
// Leaves 24 at either side of the drawer. The rows stand 88 apart with gaps of 8, except for 92
// and a gap of 12 between the links and the switches.
constexpr Vec2 rowSize{324, 80};

// The icon and the words at the left of a drawer row.
void describeRow(Node& row, std::string_view sprite, std::string key) {
    look::icon(row, "Icon", sprite, {-118, 2}, 52);
    look::caption(row, "Label", std::move(key), {-8, 2}, look::left(look::plain()), {140, 40});
}

Button& linkRow(Node& drawer, std::string name, std::string_view sprite, std::string key, float y) {
    Node& row = look::picture(drawer, std::move(name), "ui/btn_purple", {0, y}, rowSize).node();
    describeRow(row, sprite, std::move(key));
    look::icon(row, "Arrow", "ui/icon_next", {126, 2}, 32);
    return row.add<Button>();
}

Toggle& switchRow(Node& drawer, const std::string& name, std::string_view sprite, std::string key, float y) {
    Node& row = look::panel(drawer, name + "Row", {0, y}, rowSize, look::Panel::Sunken).node();
    describeRow(row, sprite, std::move(key));
    return look::toggle(row, name, {94, 0});
}

}  // namespace

void MainPageView::build() {
    look::nightSky(node());
    node().spawn<MainPageController>("MainPageController", makePages_);
    buildTopBar();
    buildDrawer();
    // A child of the page and not of the drawer, since it has to be there to open the drawer while
    // SettingObj is inactive.
    OutSettingBtn = &look::iconButton(node(), "OutSettingBtn", "ui/icon_gear", {304, topLine}, 76);

    gmPanel = &node().spawn<GmPage>("gmPanel").node();
    gmPanel->setActive(false);
}

void MainPageView::buildTopBar() {
    Node& bar = node().addChild("TopBar", {0, topLine});

    btnHead = &bar.addChild("btnHead", {-292, -3}, Vec2(100)).add<Button>();
    HeadIcon = &look::head(btnHead->node(), "HeadIcon", {}, 100);

    txtScore = &look::counter(bar, "txtScore", "ui/icon_cup", {-120, 0});
    txtMoney = &look::counter(bar, "txtMoney", "ui/icon_gold", {119, 0}, 240);
    // Makes room for the plus button: centred on the counter at 119, the text runs from 55 to 183,
    // and the button begins at 215 - 30 = 185.
    txtMoney->node().position.x = 0;
    txtMoney->node().size.x = 128;
    btnAddMoney = &look::iconButton(bar, "btnAddMoney", "ui/icon_plus", {215, 0}, 60);

    btnGm = &look::button(bar, "btnGm", "gm_open", {304, -66}, {84, 56}, look::Tone::Red);
    btnGm->setActive(testButtons_);
}

// It unfolds from under the gear.
void MainPageView::buildDrawer() {
    SettingObj = &node().addChild("SettingObj", {}, screenSize);
    drawerShadow_ = &look::shadow(*SettingObj, "SettingShadow", 0.5f);

    Node& hinge = SettingObj->addChild("Hinge", {340, 532});
    // The panel's centre is half its size left of and below the hinge, so its upper right corner
    // lies on the hinge and scaling unfolds it from there.
    Node& drawer = look::panel(hinge, "Drawer", -drawerSize / 2.f, drawerSize, look::Panel::GoldTrim).node();
    SettingBtn = &linkRow(drawer, "SettingBtn", "ui/icon_profile", "setting_profile", 180);
    DrawBtn = &linkRow(drawer, "DrawBtn", "ui/icon_ticket", "setting_draw", 92);
    BindBtn = &linkRow(drawer, "BindBtn", "ui/icon_lock", "setting_bind", 4);
    musicToggle_ = &switchRow(drawer, "MusicToggle", "ui/icon_music", "setting_music", -88);
    effectsToggle_ = &switchRow(drawer, "EffectsToggle", "ui/icon_sound", "setting_effects", -176);

    // SettingClose lasts as long as the delay after which OnClickOutSettingBtn deactivates the
    // node. A longer clip would be cut off.
    SettingAnima = &SettingObj->add<ClipPlayer>(
        std::vector<Clip>{
            {"SettingOpen",
             0.28f,
             {{Clip::Scale, {{0, 0.5f}, {1, 1, Ease::OutBack}}, "Hinge"}, {Clip::Alpha, {{0, 0}, {0.5f, 1}}}}},
            {"SettingClose",
             drawerCloseTime,
             {{Clip::Scale, {{0, 1}, {1, 0.5f, Ease::InQuad}}, "Hinge"}, {Clip::Alpha, {{0, 1}, {1, 0}}}}}},
        "SettingOpen");
    SettingObj->setActive(false);
}

}  // namespace orb
