/*
 * Builds the season page and holds the code that sizes and scrolls its track. Heights on the track
 * count upwards from the slider's start, and build leaves the track without a length. ScoreView
 * calls sizeTrack whenever it has laid out the rows, since their number decides the length. The
 * markers get their heights from ScoreView too.
 */
#include "framework/look/screens.hpp"
#include "framework/look/widgets.hpp"
#include "lobby/honour_light.hpp"
#include "lobby/reward_strip.hpp"
#include "lobby/season/score_view.hpp"
#include "lobby/showcase.hpp"

namespace orb {
namespace {

using namespace look;

// 720 wide and 1028 high; the track never gets shorter than this window.
constexpr Rect trackArea{{-360, -500}, {360, 528}};
constexpr float littleRowX = 255, bigRowX = 21;
constexpr float headroom = 400;    // above the end of the slider
constexpr float groundRoom = 110;  // below its start
// How far above the bottom of the window scrollTo aims to put a point.
constexpr float focusHeight = 400;
constexpr float sliderWidth = 20;

}  // namespace

void ScoreView::build() {
    CloseBtn = page(node(), "season_title").back;
    buildTrack();
    buildMarkers();
    buildFooter();
    buildAwardView();
}

void ScoreView::buildTrack() {
    scroll_ = &node().addChild("Track", trackArea.centre(), trackArea.size()).add<ScrollView>();
    OutContent = &scroll_->content().addChild("OutContent", {0, groundRoom}, {screenWidth, 0});
    // Pinned by its lower left corner, so that the track grows upwards and height 0 stays at the
    // slider's start.
    OutContent->anchor = OutContent->pivot = Vec2(0);

    picture(*OutContent, "Ground", "bg/season_ground", {screenWidth / 2, -groundRoom + 70}, {screenWidth, 220});

    // A bar stood on end.
    Node& rail = picture(*OutContent, "MySlider", "ui/bar_track", {seasonRailX, 0}).node();
    // The pivot is at the bar's left end, so the quarter turn leaves its start in place and points
    // its length upwards.
    rail.pivot.x = 0;
    rail.rotation = 90;
    Image& fill = picture(rail, "Fill", "ui/bar_amber");
    fill.node().anchor = Vec2(0.5f);
    MySlider = &rail.add<Slider>(fill);

    BottomPointLabel = &counter(*OutContent, "BottomPointLabel", "ui/icon_cup", {seasonRailX, -14}, 150);

    Node& rows = OutContent->addChild("Rows");
    // Each little row gets only its x here; placeRows sets its height.
    littleItems_ = {rows,
                    [](Node& parent) -> SeasonItem& { return parent.spawn<SeasonItem>("LittleItem", littleRowX); }};
    // Made once and kept; placeRows moves it, and hides it when there are no rewards.
    BigItem = &rows.spawn<SeasonItem>("BigItem", bigRowX);
}

void ScoreView::buildMarkers() {
    MaxPoint = &OutContent->addChild("MaxPoint", {-4, 0});
    Node& flag = picture(*MaxPoint, "Flag", "ui/panel_dark", {48, 20}, {80, 58}).node();
    caption(flag, "Words", "season_max", {0, 13}, muted(18));
    MaxLabel = &label(flag, "MaxLabel", "", {0, -11}, heading(22), {70, 28});

    // Added after MaxPoint, so that the current marker is drawn on top where the two overlap.
    CurPoint = &OutContent->addChild("CurPoint", {36, 0});
    picture(*CurPoint, "Tag", "ui/season_tag", {16, 0});
    CurLabel = &label(*CurPoint, "CurLabel", "", {7, 1}, plain(26), {68, 40});
}

void ScoreView::sizeTrack() {
    // A slider of 1500 gives a track of 1900, and the content is 2010 high with the ground below
    // it.
    OutContent->size.y = sliderHeight + headroom;
    scroll_->content().size.y = std::max(OutContent->size.y + groundRoom, trackArea.size().y);
    // Length goes in x and thickness in y, because the rail is turned by 90 degrees.
    MySlider->node().size = {sliderHeight, sliderWidth};
    // 4 less each way, which leaves a rim of 2 all round the centred fill.
    MySlider->fill().node().size = MySlider->node().size - Vec2(4);
}

void ScoreView::scrollTo(float height) {
    // Offsets count from the top and heights from the bottom, hence the subtraction. With a
    // largest offset of 982, height 800 gives 982 - (110 + 800 - 400) = 472.
    scroll_->setOffset(scroll_->maxOffset() - (groundRoom + height - focusHeight));
}

void ScoreView::buildFooter() {
    Node& footer = panel(node(), "Footer", {0, -580}, {760, 176}, Panel::GoldTrim).node();
    // fillBottomLabels sets the sprite, along with the texts beside it.
    segmentIcon_ = &icon(footer, "Segment", "", {-282, 10}, 116);
    WinLabel = &label(footer, "WinLabel", "", {-70, 34}, left(plain(28, green)), {290, 40});
    LossLabel = &label(footer, "LossLabel", "", {-70, -10}, left(plain(28, rivalRed)), {290, 40});
    ShowAwardsBtn = &buttonWithIcon(footer, "ShowAwardsBtn", "ui/icon_gift", "season_awards", {214, 10}, {252, 84});
}

void ScoreView::buildAwardView() {
    SeaonAwardView = &dialog(node(), "SeaonAwardView",
                             {.titleKey = "season_awards", .size = {620, 660}, .closeName = "AwardViewCloseBtn"});
    // Kept apart so that awake can connect it, together with the dialog's shadow, to closing.
    AwardViewCloseBtn = SeaonAwardView->closeButton;
    Node& body = *SeaonAwardView->body;
    honourLight(body, {0, 150}, 380);
    rankIcon_ = &icon(body, "Rank", "", {0, 150}, 200);
    hover(rankIcon_->node());
    AwardViewPointLabel = &counter(body, "AwardViewPointLabel", "ui/icon_cup", {0, 14});
    panel(body, "Well", {0, -124}, {540, 168}, Panel::Sunken);
    // Lies inside the well with the same centre. Tiles are 128 high and 138.24 apart, so three fit
    // the width of 510 and four or more shrink.
    AwardViewRootTrans = &RewardStrip::create(body, "AwardViewRootTrans", {0, -124}, {510, 128});
    caption(body, "Hint", "season_awards_hint", {0, -258}, wrapped(muted()), {540, 72});
    SeaonAwardView->setActive(false);
}

}  // namespace orb
