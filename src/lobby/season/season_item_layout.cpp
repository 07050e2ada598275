/*
 * Builds the nodes of a milestone row and fits its plate to the rewards. build makes one button
 * whose node carries three backgrounds, one for each claim state, with the cups and the reward
 * strip on top. fitPlate needs the pointers that build fills and a bound cfg, and it changes all
 * the widths together.
 */
#include "engine/skeleton/skeleton.hpp"
#include "framework/look/widgets.hpp"
#include "framework/utils/utils.hpp"
#include "lobby/honour_light.hpp"
#include "lobby/reward_strip.hpp"
#include "lobby/season/season_item.hpp"
#include "lobby/showcase.hpp"

namespace orb {
namespace {

using namespace look;

constexpr float plateHeight = 90;
constexpr float plateLeft = 34;  // from the rail
constexpr float cupsWidth = 142, stateWidth = 160;

// What stands at the right end of a plate.
Node& stateCorner(Node& plate) {
    // Anchored to the middle of the right edge, the corner stays half of stateWidth, 80, inside
    // the plate when fitPlate changes the width.
    Node& corner = plate.addChild("State", {-stateWidth / 2, 2});
    corner.anchor = Vec2(1, 0.5f);
    return corner;
}

}  // namespace

void SeasonItem::build() {
    node().position.x = x_;
    // Taking x_ off again keeps the rail on the track's own line: a row at 200 gets an offset of
    // -92, and 200 - 92 is 108.
    Node& rail = node().addChild("Rail", {seasonRailX - x_, 0});
    buildScenery(rail);
    picture(rail, "Stop", "ui/season_stop");
    GetPoint = &icon(rail, "GetPoint", "ui/icon_star", {0, 1}, 50).node();

    GetBtn = &rail.addChild("GetBtn").add<Button>();
    GetBtn->pressedScale = 0.97f;
    Node& plate = GetBtn->node();
    // The order counts: the corners below are hung by index, 0 for ahead, 1 for claimable and 2
    // for claimed.
    Bgs = {&picture(plate, "NotClaimed", "ui/season_plate_ahead").node(),
           &picture(plate, "Claimable", "ui/season_plate_ready").node(),
           &picture(plate, "Claimed", "ui/season_plate_taken").node()};

    Node& ahead = stateCorner(*Bgs[0]);
    picture(ahead, "Well", "ui/pill", {}, {132, 52});
    caption(ahead, "Words", "season_ahead", {}, muted(24), {112, 40});

    Node& ready = picture(stateCorner(*Bgs[1]), "Face", "ui/btn_green", {}, {136, 64}).node();
    caption(ready, "Words", "season_claim", {0, 4}, plain(28), {112, 44});
    hover(ready, 2, 0.7f);

    Node& taken = stateCorner(*Bgs[2]);
    icon(taken, "Check", "ui/icon_check", {-44, 0}, 44);
    caption(taken, "Words", "season_claimed", {20, 0}, muted(24), {84, 40});

    Eff = &plate.addChild("Eff");
    Eff->spawn<Skeleton>("Twinkle", "effect/UI/Honour/twinkle_SkeletonData");

    Node& cups = plate.addChild("Cups", {0, 2});
    cups.anchor = Vec2(0, 0.5f);
    icon(cups, "Cup", "ui/icon_cup", {38, 0}, 50);
    PointLabel = &label(cups, "PointLabel", "", {101, 0}, title(32), {76, 48});
    // The offset of (142 - 160) / 2 = -9 centres the strip between the cups and the state corner.
    // Its width stays 0 until fitPlate.
    ShowItems = &RewardStrip::create(plate, "ShowItems", {(cupsWidth - stateWidth) / 2, 12}, {0, 92});
    rewards_ = &ShowItems->node();
}

// Each plate rests on an isle among the clouds; the last one carries the trophy.
void SeasonItem::buildScenery(Node& parent) {
    isle_ = &parent.addChild("Isle");
    isle_->ignoresInput = true;
    summit_ = &isle_->addChild("Summit", {0, 170});
    honourLight(*summit_, {}, 520);
    hover(icon(*summit_, "Trophy", "ui/tour_3", {}, 210).node(), 5);
    picture(*isle_, "Rock", "bg/season_isle", {0, -94});
    isle_->spawn<Skeleton>("Clouds", "effect/UI/Honour/clouds_SkeletonData").seek(Utils::RandomRange(0.f, 14.f));
}

void SeasonItem::fitPlate() {
    // The clamp keeps the index within 0 to 2: an empty list is sized as one reward, and more than
    // three as three.
    const float width = length[std::clamp<std::size_t>(cfg->rewardItems.size(), 1, length.size()) - 1];
    // The left edge stays put and the plate grows to the right: two rewards give 480, so the
    // middle is 34 + 240 = 274, and the strip gets 480 - 142 - 160 = 178.
    const float middle = plateLeft + width / 2;
    GetBtn->node().position.x = isle_->position.x = middle;
    GetBtn->node().size = {width, plateHeight};
    for (Node* background : Bgs) background->size = {width, plateHeight};
    Eff->size = {width - 40, 66};
    ShowItems->node().size.x = width - cupsWidth - stateWidth;
    summit_->setActive(IsBig);
}

}  // namespace orb
