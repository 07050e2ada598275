// The panel that lists a tournament's rules, on an offer and in the bracket view. It starts hidden.
#pragma once

#include "battle/screen/cup_rule_item.hpp"
#include "framework/look/row_list.hpp"

namespace orb {

class RulePanel : public Component {
public:
    static RulePanel& create(Node& parent, Vec2 at, Vec2 size);

    // Hides the panel if it is shown, and otherwise shows it with these rules.
    void toggle(const std::vector<RuleItem>& rules);

protected:
    void build() override;

private:
    RowList<CupRuleItem> RuleItems;
    Node* list_ = nullptr;
    Node* noRules_ = nullptr;
};

}  // namespace orb
