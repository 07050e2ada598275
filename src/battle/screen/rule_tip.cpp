#include "battle/screen/rule_tip.hpp"

#include "framework/look/screens.hpp"

namespace orb {

void RuleTip::build() {
    auto& dialog =
        look::dialog(node(), "Dialog", {.titleKey = "battle_rule_title", .size = {620, 470}, .closeName = "btnhide"});
    dialog.onDismiss(*this, [this] { setActive(false); });
    Node& content = look::scrollList(*dialog.body, "content", {0, -24}, {560, 350}).content();
    items = RowList<CupRuleItem>(content, templateOf<CupRuleItem>("CupRuleItem"));
    setActive(false);
}

void RuleTip::changeRule(const std::vector<RuleItem>& rules) {
    items.fill(rules, [](CupRuleItem& row, const RuleItem& rule) { row.BindVlaue(rule); });
}

}  // namespace orb
