/*
 * Parses a card's ban text into rules and tests balls against them. Commas part the rules and
 * underscores the numbers within one, so "1_6_7,2" bans colours 6 and 7 and also frozen balls. A
 * ball must pass every rule, and the first refusal ends the check.
 */
#include "cards/data/card_ban.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/strings.hpp"
#include "framework/views/tips_view.hpp"

namespace orb {
namespace {

// A part that is no number matches no rule type and no colour.
int numberIn(std::string_view part) {
    return parseInteger(part).value_or(-1);
}

}  // namespace

void CardBanReason::setData(const std::vector<std::string_view>& parts) {
    type = numberIn(parts.front());
    cells.clear();
    std::transform(parts.begin() + 1, parts.end(), std::back_inserter(cells), numberIn);
}

bool CardBanReason::canSel(const Cell& c) const {
    if (type == frozenBalls) return !c.frozen;
    // A rule of an unknown type refuses nothing, so a misspelt type leaves the ball selectable.
    return type != bannedColors || std::find(cells.begin(), cells.end(), static_cast<int>(c.color)) == cells.end();
}

void CardBanReason::showTip() const {
    TipsView::Instance()->ShowByKey(fmt::format("cardSkill_error{0}", type));
}

void CardBan::setData(const CardConfig& cfg) {
    ID = cfg.ID;
    // Cleared first, so that reading a row again replaces the rules instead of adding to them.
    reasons.clear();
    for (const std::string_view rule : split(cfg.ban, ',')) reasons.emplace_back().setData(split(rule, '_'));
}

bool CardBan::checkCanSel(const Cell& cell, int showTip) const {
    for (const CardBanReason& reason : reasons) {
        if (reason.canSel(cell)) continue;
        if (showTip == 1) reason.showTip();
        return false;
    }
    return true;
}

}  // namespace orb
