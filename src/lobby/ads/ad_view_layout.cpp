/*
 * Builds the widgets of the advert pop-up, its offer tiles and its reward boxes, and fills the
 * pointers that the other methods use, so each `build` has to run before `awake`. Texts and
 * pictures that depend on data start out empty and are set when the view is filled. `placeBoxes`
 * runs later, after each fill of the box list, since its spacing follows from the number of boxes.
 */
#include "engine/ui/scroll_view.hpp"
#include "framework/look/screens.hpp"
#include "lobby/ads/ad_view.hpp"
#include "lobby/showcase.hpp"

namespace orb {
namespace {

constexpr float innerWidth = 610;
constexpr Vec2 barSize{490, 30};

}  // namespace

void ADView::build() {
    const auto& dialog = look::dialog(node(), "Dialog", {.titleKey = "adView_title", .size = {670, 1090}});
    Node& body = *dialog.body;
    Shadow = dialog.shadow;
    closeButton_ = dialog.closeButton;

    look::banner(body, "Banner", {0, 420},
                 {"adView_slogan", "adView_note", "ui/ad_crystal", look::Jewel::Blue, {innerWidth, 132}});
    ItemList = {look::scrollList(body, "ItemList", {0, 70}, {innerWidth + 20, 560}, 8).content(),
                templateOf<ADItem>("ADItem")};
    emptyNote_ = &look::caption(body, "EmptyNote", "adView_empty", {0, 70}, look::muted(28)).node();

    Node& well = look::panel(body, "Boxes", {0, -362}, {innerWidth, 290}, look::Panel::Sunken).node();
    todayLabel_ = &look::label(well, "TodayLabel", "", {0, 112}, look::heading(28), {innerWidth - 40, 42});
    // Set 18 left of the middle: the bar spans -263 to 227, which leaves room for the last box,
    // centred on its right end.
    BSlider = look::bar(well, "BSlider", {-18, -98}, barSize).slider;
    look::icon(BSlider->node(), "Start", "ui/icon_video", {-barSize.x / 2, 0}, 56);
    // The boxes' parent sits at the bar's left end, so a box's x is simply its distance along the
    // bar.
    BoxItemList = {well.addChild("BoxItemList", BSlider->node().position - Vec2(barSize.x / 2, 0)),
                   templateOf<ADBoxItem>("ADBoxItem")};
}

void ADView::placeBoxes() {
    float x = 0;
    for (ADBoxItem* box : BoxItemList.rows()) {
        // Four boxes are 490 * 0.25 = 122.5 apart at full size. Five are 98 apart at scale 0.8,
        // where the 108-wide buttons shrink to 86.4 and still do not overlap.
        x += barSize.x * boxSpacing();
        box->node().position.x = x;
        box->node().scale = Vec2(4 * boxSpacing());
    }
}

void ADItem::build() {
    node().size = {innerWidth, 125};
    look::tile(node(), "Tile", {}, node().size, look::Jewel::Violet);
    Node& slot = look::picture(node(), "Slot", "ui/slot", {-240, 1}, Vec2(98)).node();
    Icon = &look::icon(slot, "Icon", "", {}, 80);
    ItemCountLabel = &look::label(slot, "ItemCountLabel", "", {0, -30}, look::right(look::plain(24)), {80, 34});
    DesLabel = &look::label(node(), "DesLabel", "", {-42, 22}, look::left(look::wrapped(look::heading(29))), {266, 54});
    AdCountLabel = &look::label(node(), "AdCountLabel", "", {-42, -24}, look::left(look::plain(22)), {266, 32});

    constexpr Vec2 buttonSize{180, 72};
    GetBtn = &look::buttonWithIcon(node(), "GetBtn", "ui/icon_video", "adItem_watch", {196, -1}, buttonSize,
                                   look::Tone::Green);
    // It lies on the button, which still answers a tap with the reason.
    Image& usedUp = look::picture(GetBtn->node(), "GettedBtn", "ui/btn_green", {}, buttonSize);
    usedUp.gray = true;
    GettedBtn = &usedUp.node();
    look::caption(*GettedBtn, "Label", "adItem_usedUp", {0, 4}, look::plain(28), {150, 44});
}

// The node's origin is its point on the bar.
void ADBoxItem::build() {
    look::picture(node(), "Point", "ui/btn_round", {}, Vec2(62));
    ReachPoint = &look::icon(node(), "ReachPoint", "ui/active_node", {}, 70).node();
    PointLabel = &look::label(node(), "PointLabel", "", {0, 1}, look::plain(24), {42, 34});
    nameLabel = &look::label(node(), "nameLabel", "", {0, 52}, look::plain(21), {114, 30});

    // The box stands above the point, so scaling the node draws it towards the bar and leaves the
    // point in place.
    constexpr Vec2 boxAt{0, 124};
    claimableLook_ = &look::rays(node(), "Claimable", boxAt, 200);
    look::rays(*claimableLook_, "Inner", {}, 150);
    GetBtn = &look::iconButton(node(), "GetBtn", "", boxAt, 108);
    // The icon is the button's own image, so greying it in `RefreshData` greys the button.
    Icon = &look::imageOf(*GetBtn);
    claimedMark_ = &look::icon(GetBtn->node(), "ClaimedMark", "ui/icon_check", {22, -24}, 60).node();
}

}  // namespace orb
