/*
 * Lays out the aiming overlay in code and fills the pointers that the rest of SkillTip uses. What
 * hangs under which node decides what disappears together: the shades go with skillMask, the name
 * and the hint with heading_, while the note and both cancel buttons belong to the component's own
 * node.
 */
#include "battle/screen/battle_places.hpp"
#include "battle/screen/skill_tip.hpp"
#include "framework/look/screens.hpp"

namespace orb {

void SkillTip::build() {
    // The board and the clock bar above it stay uncovered.
    skillMask = &node().addChild("skillMask");
    const Color shade = look::night.withAlpha(0.85f);
    heading_ = &look::picture(*skillMask, "heading", "ui/white", {0, 518}, {screenWidth, 244});
    heading_->color = shade;
    look::picture(*skillMask, "below", "ui/white", {0, -516}, {screenWidth, 248}).color = shade;

    // The plate is a child of the heading, so a held banner takes the place of the name and the
    // hint too, and only the note with the description stays.
    Node& plate = look::panel(heading_->node(), "plate", {}, {560, 170}, look::Panel::GoldTrim).node();
    look::popUp(plate);
    skillName = &look::label(plate, "skillName", "", {0, 34}, look::title(42), {500, 56});
    skillHint = &look::label(plate, "skillHint", "", {0, -30}, look::plain(32), {500, 44});

    Node& note = look::panel(node(), "note", {-130, -468}, {432, 128}, look::Panel::Sunken).node();
    skillDec = &look::label(note, "skillDec", "", {}, look::wrapped(look::plain(25)), {400, 108});
    btnCancel1 = &look::button(node(), "btnCancel1", "common_cancel", {-130, -582}, {240, 76}, look::Tone::Red);

    // The armed perk stays lit in its place, where a second press puts it back.
    const Vec2 between = (BattlePlaces::selfPerks[0] + BattlePlaces::selfPerks[1]) / 2.f;
    // One button spans both perk slots. Its children are placed relative to this midpoint, so
    // subtracting it puts each icon exactly on its slot.
    Node& perks = node().addChild("btnCancel2", between, {240, 120});
    btnCancel2 = &perks.add<Button>();
    const auto litPerk = [&](std::string name, Vec2 at) {
        Image& icon = look::icon(perks, std::move(name), "", at - between, 88);
        look::picture(icon.node(), "ring", "bg/perk_armed");
        return &icon;
    };
    skill1 = litPerk("skill1", BattlePlaces::selfPerks[0]);
    skill2 = litPerk("skill2", BattlePlaces::selfPerks[1]);
}

}  // namespace orb
