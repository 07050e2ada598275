// The pop-up that lists the battle rules of the match.
#pragma once

#include "battle/screen/cup_rule_item.hpp"
#include "framework/look/row_list.hpp"

namespace orb {

class RuleTip : public Component {
public:
    void changeRule(const std::vector<RuleItem>& rules);

protected:
    void build() override;

private:
    Node* body_ = nullptr;
    Node* list_ = nullptr;
    RowList<CupRuleItem> items;
};

}  // namespace orb
