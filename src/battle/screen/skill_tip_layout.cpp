#include "battle/screen/battle_places.hpp"
#include "battle/screen/skill_tip.hpp"
#include "framework/look/screens.hpp"

namespace orb {

void SkillTip::build() {
    // The board and the clock bar above it stay uncovered.
    skillMask = &node().addChild("skillMask");
    const Color shade = look::night.withAlpha(0.82f);
    look::picture(*skillMask, "above", "ui/white", {0, 518}, {screenWidth, 244}).color = shade;
    look::picture(*skillMask, "below", "ui/white", {0, -516}, {screenWidth, 248}).color = shade;

    Node& plate = look::panel(node(), "plate", {0, 518}, {670, 196}, look::Panel::GoldTrim).node();
    look::popUp(plate);
    skillName = &look::label(plate, "skillName", "", {0, 56}, look::title(36), {600, 48});
    skillDec = &look::label(plate, "skillDec", "", {0, -24}, look::wrapped(look::plain(27)), {610, 104});
    skillHint = &look::label(node(), "skillHint", "", {-140, -452}, look::heading(30), {400, 44});
    btnCancel1 =
        &look::button(node(), "btnCancel1", "common_cancel", {-140, -535}, look::mediumButton, look::Tone::Red);

    // The armed perk stays lit in its place, where a second press puts it back.
    const Vec2 between = (BattlePlaces::selfPerks[0] + BattlePlaces::selfPerks[1]) / 2.f;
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
