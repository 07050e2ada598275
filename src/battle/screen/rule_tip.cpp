/*
 * Builds a dismissable list of rules and sizes it to its content. The dialog is built once and
 * hidden; changeRule refills the rows and then fits the list and the body around them, but leaves
 * showing the pop-up to others.
 */
#include "battle/screen/rule_tip.hpp"

#include <algorithm>

#include "framework/look/screens.hpp"

namespace orb {
namespace {

constexpr float rowGap = 16, rowPitch = 96 + rowGap;
// The half row tells that a longer list scrolls.
constexpr float mostRows = 4.5f;

}  // namespace

void RuleTip::build() {
    auto& dialog =
        look::dialog(node(), "Dialog", {.titleKey = "battle_rule_title", .size = {620, 470}, .closeName = "btnhide"});
    dialog.onDismiss(*this, [this] { setActive(false); });
    ScrollView& list = look::scrollList(*dialog.body, "content", {0, -24}, {560, 350}, rowGap);
    body_ = dialog.body;
    list_ = &list.node();
    items = RowList<CupRuleItem>(list.content(), templateOf<CupRuleItem>("CupRuleItem"));
    setActive(false);
}

void RuleTip::changeRule(const std::vector<RuleItem>& rules) {
    items.fill(rules, [](CupRuleItem& row, const RuleItem& rule) { row.BindVlaue(rule); });
    // Three rows give 24 + 112 * 3 = 360, and the body 444. From five rows on the height stays at
    // 24 + 112 * 4.5 = 528.
    list_->size.y = 24 + rowPitch * std::min(static_cast<float>(rules.size()), mostRows);
    body_->size.y = list_->size.y + 84;
}

}  // namespace orb
