/*
 * Shows a tournament's rules in a panel that a button of its owner opens and closes through
 * toggle. The rows are filled again at each opening, and a list too long for the panel is scaled
 * down instead of scrolled.
 */
#include "lobby/tournament/rule_panel.hpp"

#include "engine/ui/layout.hpp"
#include "framework/look/screens.hpp"
#include "framework/look/widgets.hpp"

namespace orb {
namespace {

constexpr float rowHeight = 84, rowGap = 8;

}  // namespace

RulePanel& RulePanel::create(Node& parent, Vec2 at, Vec2 size) {
    return look::panel(parent, "RuleObj", at, size, look::Panel::GoldTrim).node().add<RulePanel>();
}

void RulePanel::build() {
    const Vec2 size = node().size;
    look::caption(node(), "Heading", "cup_rules", {0, size.y / 2 - 42}, look::heading(28));
    noRules_ = &look::caption(node(), "NoRules", "cup_no_rules", {0, -16}, look::muted(26)).node();
    list_ = &node().addChild("Rules", {0, size.y / 2 - 70}, size - Vec2(56, 92));
    // Hung from its top edge, so a scaled list stays right under the heading.
    list_->pivot.y = 1;
    list_->add<ColumnLayout>(rowGap);
    RuleItems = {*list_, [](Node& list) -> CupRuleItem& {
                     return list.spawn<CupRuleItem>("CupRuleItem", Vec2(list.size.x, rowHeight));
                 }};
    look::popUp(node());
    setActive(false);
}

void RulePanel::toggle(const std::vector<RuleItem>& rules) {
    if (activeSelf()) return setActive(false);
    RuleItems.fill(rules, [](CupRuleItem& row, const RuleItem& rule) { row.BindVlaue(rule); });
    // In a panel 296 high the list has 204: three rules need 268 and are scaled to about 0.76,
    // while two need 176 and keep their full size.
    const float needed = (rowHeight + rowGap) * static_cast<float>(rules.size()) - rowGap;
    list_->scale = Vec2(needed > list_->size.y ? list_->size.y / needed : 1);
    noRules_->setActive(rules.empty());
    setActive(true);
}

}  // namespace orb
