// The widgets of a bracket cell and of its two lines.
#include "framework/look/widgets.hpp"
#include "lobby/showcase.hpp"
#include "lobby/tournament/cup_battle_item.hpp"

namespace orb {

using namespace look;

// Builds the parts from place_. A place without an arrow is the final, which gets two wings
// instead, so arrow_ stays null there.
void CupBattleItem::build() {
    Node& cell = node();
    cell.position = place_.position;
    cell.size = {place_.width, height};
    const bool isFinal = !place_.arrow;
    if (isFinal) {
        for (const float side : {-1.f, 1.f}) {
            Node& wing = picture(cell, "Wing", "ui/cup_wing", {side * (place_.width / 2 + 30), 16}).node();
            wing.scale.x = side;
            hover(wing, 4);
        }
    } else {
        arrow_ = &picture(cell, "Arrow", "ui/cup_arrow", *place_.arrow);
        // An arrow above the cell's middle belongs to the lower half of the draw, so it is turned
        // to point up at the next match.
        if (place_.arrow->y > 0) arrow_->node().rotation = 180;
    }
    picture(cell, "Plate", isFinal ? "ui/cup_cell_final" : "ui/cup_cell", {}, cell.size);

    constexpr float titleY = 59, stageWidth = 66;
    // In a cell 400 wide, edge is 184: the stage name takes -184 to -118, the title -111 to 151,
    // and the marker is centred on 172.
    const float edge = place_.width / 2 - 16;
    caption(cell, "Stage", place_.stageKey, {stageWidth / 2 - edge, titleY}, left(heading(21)), {stageWidth, 30});
    TitleLabel = &label(cell, "TitleLabel", "", {20, titleY}, plain(22), {2 * edge - stageWidth - 40, 30});
    // Both markers share one spot, since showMarkers is never asked to light the two together.
    Points = {&icon(cell, "RedPoint", "ball/1_0", {edge - 12, titleY}, 30).node(),
              &icon(cell, "BluePoint", "ball/0_0", {edge - 12, titleY}, 30).node()};
    const Vec2 line{place_.width - 20, 52};
    Players = {&cell.addChild("Player1", {0, 12}, line).add<CupPlayerItem>(),
               &cell.addChild("Player2", {0, -44}, line).add<CupPlayerItem>()};
    // Has to come last, because the reset writes to the title, the markers and both player lines.
    ResetInfo();
}

void CupBattleItem::lightArrow(bool lit) {
    if (arrow_) arrow_->color = lit ? Color::rgb(0xffd35c) : Color::rgb(0x6a58b8);
}

// Takes its measures from the node's size, so the size must be set before the component is added,
// as CupBattleItem::build does.
void CupPlayerItem::build() {
    const Vec2 size = node().size;
    const Vec2 headAt{28 - size.x / 2, 0};
    picture(node(), "Well", "ui/pill", {}, size);
    HeadBgs[Other] = &node().addChild("OtherFrame");
    picture(*HeadBgs[Other], "Ring", "ui/btn_round", headAt, Vec2(56));
    HeadBgs[Own] = &picture(node(), "OwnFrame", "ui/cup_own_line", {}, size).node();
    picture(*HeadBgs[Own], "Ring", "ui/ring_gold", headAt, Vec2(54));
    HeadIcon = &icon(node(), "HeadIcon", "", headAt, 46);
    crown_ = &icon(node(), "Crown", "ui/cup_crown", headAt + Vec2(-17, 21), 32).node();
    crown_->rotation = 28;

    NameLabel = &label(node(), "NameLabel", "", {-8, 0}, left(plain(24)), {size.x - 140, 40});
    ScoreObj = &node().addChild("ScoreObj", {size.x / 2 - 46, 0});
    ScoreLabel = &label(*ScoreObj, "ScoreLabel", "0", {}, right(title(28)), {60, 40});
}

}  // namespace orb
