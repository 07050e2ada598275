/*
 * Builds the testers' dialog with its close button and two columns of command buttons, and stores
 * the pointers that awake binds.
 */
#include "framework/look/screens.hpp"
#include "framework/look/widgets.hpp"
#include "lobby/gm/gm_page.hpp"

namespace orb {

void GmPage::build() {
    auto& dialog = look::dialog(node(), "Dialog", {.titleKey = "gm_title", .size = {620, 440}, .closeName = "btnHide"});
    btnHide = dialog.closeButton;

    const auto command = [&](std::string name, std::string_view sprite, std::string key, Vec2 at) {
        return &look::buttonWithIcon(*dialog.body, std::move(name), sprite, std::move(key), at, {268, 88},
                                     look::Tone::Blue);
    };
    // Columns 284 apart leave 16 between buttons 268 wide, and rows 108 apart leave 20 between
    // buttons 88 high.
    btnMoney = command("btnMoney", "ui/icon_gold", "gm_money", {-142, 92});
    btnActiveScore = command("btnActiveScore", "ui/icon_activity", "gm_active", {142, 92});
    btnAllCard = command("btnAllCard", "ui/icon_chest", "gm_cards", {-142, -16});
    btnDoubleTime = command("btnDoubleTime", "ui/icon_clock", "gm_double", {142, -16});
    btnStarCount = command("btnStarCount", "ui/icon_star", "gm_stars", {-142, -124});
    btnAddCup = command("btnAddCup", "ui/icon_cup", "gm_cups", {142, -124});
}

}  // namespace orb
