/*
 * Builds the activity page and its milestone rows, with heights left open until the table is
 * known. build places the nodes and stores the pointers that the page's other methods use;
 * stretchLadder then sizes the ladder from `_maxHeight`, so FillFloor calls it after setting that.
 * Everything on the ladder is measured upward from its foot, and the bar, the flame and the
 * milestones' points share the line at `barX`.
 */
#include "engine/ui/scroll_view.hpp"
#include "framework/reward/show_item.hpp"
#include "framework/text/localization_manager.hpp"
#include "lobby/frame/scroll_view_layers.hpp"
#include "lobby/showcase.hpp"
#include "lobby/tasks/main_page_view_active.hpp"

namespace orb {
namespace {

constexpr float barX = -124;
constexpr float barWidth = 20;
constexpr float footRoom = 110;  // under the ladder's zero, so that the marker clears the tab bar
// The summit's centre stands 250 above the last milestone, so 150 remain over it.
constexpr float headRoom = 400;

}  // namespace

void MainPageViewActive::build() {
    const Rect area{{lobbyPageArea.min.x, tabBarTop}, {lobbyPageArea.max.x, 340}};
    list_ = &ScrollViewLayers::addTo(node().addChild("Ladder", area.centre(), area.size()).add<ScrollView>());
    // The height of 0 is a placeholder for stretchLadder to replace.
    ActiveRoot = &list_->content().addChild("ActiveRoot", {0, footRoom}, {screenWidth, 0});
    // Held by the middle of its lower edge, the ladder grows upward and its children's y counts
    // from the foot.
    ActiveRoot->anchor = ActiveRoot->pivot = {0.5f, 0};
    // Stays hidden until FillFloor has at least one milestone to show.
    ActiveRoot->setActive(false);

    summit_ = &ActiveRoot->addChild("Summit");
    look::rays(*summit_, "Rays", {}, 420);
    look::picture(*summit_, "Clouds", "ui/cloud_bank", {0, -70}, {440, 120});
    look::hover(look::picture(*summit_, "Moon", "ui/active_summit").node(), 8);
    look::glints(*summit_, {}, 300);

    // The bar lies on its side and is stood up by its left end.
    Node& bar = ActiveRoot->addChild("PointSlider", {barX, 0});
    // Turned by 90 degrees about its left end, the bar keeps its zero at the foot and its length
    // becomes height.
    bar.rotation = 90;
    bar.pivot = {0, 0.5f};
    look::picture(bar, "Track", "ui/bar_track").node().anchor = Vec2(0.5f);
    Image& fill = look::picture(bar, "Fill", "ui/bar_amber");
    fill.node().anchor = Vec2(0.5f);
    PointSlider = &bar.add<Slider>(fill);
    look::picture(*ActiveRoot, "Ground", "ui/cloud_bank", {0, -50}, {840, 200});
    look::icon(*ActiveRoot, "Flame", "ui/ui_icon_activity", {barX, 16}, 92);

    _actives = {ActiveRoot->addChild("Nodes"), templateOf<ActiveItem>("ActiveItem")};

    CurrentObj = &ActiveRoot->addChild("CurrentObj");
    Node& tag = look::picture(*CurrentObj, "Tag", "ui/active_marker", {-16, 0}).node();
    look::icon(tag, "Icon", "ui/icon_activity", {-56, 2}, 44);
    CurrentLabel = &look::label(tag, "CurrentLabel", "", {12, 1}, look::plain(30), {92, 42});

    // The banner's lower edge is at 420 - 94 = 326 and the list's top at 340, so the list runs 14
    // beneath it.
    Node& banner = look::banner(node(), "Banner", {0, 420},
                                {"active_title", "active_note", "ui/active_comet", look::Jewel::Blue, {680, 188}});
    TimeLabel = &look::counter(banner, "TimeLabel", "ui/icon_clock", {-144, -48}, 330);
    // Stands until FillCountDown finds time remaining and writes over it.
    TimeLabel->setText(localized("active_over"));

    emptyNote_ = &look::caption(node(), "EmptyNote", "active_empty", {0, -120}, look::muted(28)).node();
    look::icon(*emptyNote_, "Icon", "ui/tab_active", {0, 100}, 130);
    emptyNote_->setActive(false);
}

void MainPageViewActive::stretchLadder() {
    // For a last milestone at 800 the ladder is 1200 high, the scrolled content 1310, and the
    // summit's centre at 1050.
    ActiveRoot->size.y = _maxHeight + headRoom;
    list_->content().size.y = footRoom + ActiveRoot->size.y;
    summit_->position = {0, _maxHeight + 250};

    Node& bar = PointSlider->node();
    // The ladder's height goes into x because the bar is rotated. The fill gets the same size as
    // the bar, so that a full slider ends at the last milestone.
    bar.size = PointSlider->fill().node().size = {_maxHeight, barWidth};
    // Found by the name that build gave it, so the two must agree. It shows a rim of 5 on every
    // side.
    bar.find("Track")->size = bar.size + Vec2(10);
}

void ActiveItem::build() {
    // The page puts the row's node at x 85, the x of `firstNodeAt`, so -124 - 85 = -209 here falls
    // on the bar. A change to either x must be made in both places.
    constexpr Vec2 onBar{barX - 85, 0};
    // Spans -189 to -129 and so joins the point to the plate, whose left edge is at 58 - 198 =
    // -140.
    look::picture(node(), "Link", "ui/white", onBar + Vec2(50, 0), {60, 4}).color = look::deepGold;
    GetPoint = &look::glow(node(), "GetPoint", onBar, Vec2(190)).node();
    PointSp = &look::picture(node(), "PointSp", "ui/active_node", onBar);
    PointLabel = &look::label(node(), "PointLabel", "", onBar + Vec2(0, 1), look::plain(25), {60, 36});

    constexpr Vec2 plateSize{396, 160};
    Node& plate = node().addChild("GetBtn", {58, 0}, plateSize);
    GetBtn = &plate.add<Button>();
    GetBtn->pressedScale = 0.97f;
    constexpr Vec2 stateAt{72, -30};

    // The three backgrounds fill the same plate, one for each look. What belongs to a single look
    // is made a child of its background, so it shows and hides with it.
    background(Look::NotClaimed) = &look::tile(plate, "NotClaimed", {}, plateSize, look::Jewel::Violet);
    needed_ = &look::counter(*background(Look::NotClaimed), "Needed", "ui/icon_activity", stateAt, 216);
    needed_->style = look::muted(22);

    background(Look::Claimable) = &look::tile(plate, "Claimable", {}, plateSize, look::Jewel::Amber);
    Node& take = look::picture(*background(Look::Claimable), "Take", "ui/btn_green", stateAt, {190, 66}).node();
    look::caption(take, "Label", "task_get", {0, 4}, look::plain(30), {160, 44});
    look::pulse(take);

    background(Look::Claimed) = &look::panel(plate, "Claimed", {}, plateSize).node();
    look::icon(*background(Look::Claimed), "Check", "ui/icon_check", stateAt - Vec2(52, 0), 48);
    look::caption(*background(Look::Claimed), "Label", "task_taken", stateAt + Vec2(24, 0), look::muted(26), {100, 40});

    constexpr Vec2 itemAt{-116, 2};
    Eff = &look::rays(plate, "Eff", itemAt, 190);
    // Set at the same point as the rays, which frame the reward. The plate owns it, not a
    // background, so it doesn't depend on which look is shown.
    ShowItem = &plate.spawn<orb::ShowItem>("ShowItem", itemAt, 116.f, false);
    rewards_ = &ShowItem->node();
    name_ = &look::label(plate, "Name", "", {stateAt.x, 36}, look::heading(30), {220, 44});
}

}  // namespace orb
