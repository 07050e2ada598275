/*
 * Builds the nodes of the task page and of its rows. The pointers stored here are used unchecked
 * by Init, FillInfo and TaskItem's own methods, so build has to run before them. Texts and states
 * that depend on a task are left blank for BindValue to fill in.
 */
#include "engine/ui/scroll_view.hpp"
#include "framework/reward/show_item.hpp"
#include "lobby/frame/scroll_view_layers.hpp"
#include "lobby/showcase.hpp"
#include "lobby/tasks/main_page_task_view.hpp"

namespace orb {
namespace {

// Shared by the tabs and the lists beneath them, so that both move together.
constexpr float tabLine = 322;
constexpr Vec2 tabSize{332, 72};

struct Tab {
    Button* button;
    Node* on;
};

Tab tab(Node& page, const std::string& stem, std::string_view sprite, const std::string& key, float x) {
    Node& face = page.addChild(stem + "Btn", {x, tabLine}, tabSize);
    look::panel(face, "Off", {}, tabSize, look::Panel::Sunken);
    // Lies over the sunken panel, and ChangeStates shows it for the open tab. At 76 high and 2
    // lower, its top is level with the panel's and its foot hangs 4 below.
    Node& on = look::picture(face, stem + "On", "ui/btn_amber", {0, -2}, tabSize + Vec2(0, 4)).node();
    look::icon(face, "Icon", sprite, {-80, 2}, 46);
    look::caption(face, "Label", key, {26, 2}, look::plain(32), {160, 48});
    return {&face.add<Button>(), &on};
}

ScrollView& taskList(Node& page, std::string name) {
    // The tabs reach down to 322 - 36 = 286 and the list begins at 322 - 44 = 278, which leaves a
    // gap of 8.
    const Rect area{{lobbyPageArea.min.x, tabBarTop}, {lobbyPageArea.max.x, tabLine - 44}};
    return ScrollViewLayers::addTo(look::scrollList(page, std::move(name), area.centre(), area.size(), 10));
}

}  // namespace

void MainPageTaskView::build() {
    look::banner(node(), "Banner", {0, 444}, {"task_title", "task_note", "ui/task_owl"});
    const Tab daily = tab(node(), "Daily", "ui/icon_clock", "task_daily", -172);
    DailyBtn = daily.button;
    DailyOn = daily.on;
    const Tab achievements = tab(node(), "Achieve", "ui/icon_star", "task_achieve", 172);
    AchieveBtn = achievements.button;
    AchieveOn = achievements.on;

    const auto ItemPre = templateOf<TaskItem>("TaskItem");
    Node& DailyContent = taskList(node(), "DailyTrans").content();
    // ChangeStates switches the content's parent, so that the list goes as a whole and not just
    // its rows.
    DailyTrans = DailyContent.parent();
    _dailyList = {DailyContent, ItemPre};
    Node& AchieveContent = taskList(node(), "AchieveTrans").content();
    AchieveTrans = AchieveContent.parent();
    _achieveList = {AchieveContent, ItemPre};

    emptyNote_ = &look::caption(node(), "EmptyNote", "task_empty", {0, -150}, look::muted(28)).node();
    look::icon(*emptyNote_, "Icon", "ui/tab_task", {0, 100}, 130);
    // Hidden until FillInfo finds a tab without tasks.
    emptyNote_->setActive(false);
}

void TaskItem::build() {
    // Set first, because the plate and the claimable tile take their size from it.
    node().size = {680, 136};
    look::panel(node(), "Plate", {}, node().size);
    constexpr Vec2 buttonAt{240, -2};
    constexpr Vec2 buttonSize{164, 68};
    claimableLook_ = &look::tile(node(), "Claimable", {}, node().size, look::Jewel::Amber);
    // A child of the claimable tile, so it appears and vanishes with it. The pulse swells it to
    // 1.2 behind the button's place.
    look::pulse(look::glow(*claimableLook_, "Glow", buttonAt, {280, 170}).node(), 0.2f);

    constexpr Vec2 itemAt{-270, 2};
    ShowItem = &node().spawn<orb::ShowItem>("ShowItem", itemAt, 106.f);
    takenMark_ = &look::icon(node(), "TakenMark", "ui/icon_check", itemAt + Vec2(-30, 32), 52).node();
    Desc = &look::label(node(), "Desc", "", {-28, 28}, look::left(look::wrapped(look::plain(27))), {344, 58});
    const look::Bar bar = look::bar(node(), "Mslider", {-76, -26}, {252, 34}, look::Tone::Blue, "SliderLabel");
    Mslider = bar.slider;
    SliderLabel = bar.label;
    points_ = &look::label(node(), "Points", "", {124, -26}, look::left(look::heading(23)), {58, 32});
    // Hangs from the points label, so BindValue hides both at once for a task that gives no
    // points.
    look::icon(points_->node(), "Icon", "ui/icon_activity", {-48, 2}, 38);

    // The three buttons share one place, as BindValue shows exactly one of them. The first two get
    // their words there too, since these change once the reward is taken.
    BtnGet = &look::button(node(), "BtnGet", "", buttonAt, buttonSize, look::Tone::Green);
    BtnAD = &look::buttonWithIcon(node(), "BtnAD", "ui/icon_video", "", buttonAt, buttonSize, look::Tone::Green);
    BtnGoto = &look::button(node(), "BtnGoto", "task_goto", buttonAt, buttonSize, look::Tone::Blue);
}

}  // namespace orb
