// A battle rule, as the lobby lists it and a match applies it.
#pragma once

#include <string>
#include <vector>

#include "engine/json/fields.hpp"

namespace orb {

// The rules that the battle screen acts on. The server may send others, which are only listed.
enum class RuleID { columnMul = 5, horizonMul = 6, RBEnegry = 16, highestTurn = 18 };

struct RuleItem {
    RuleID ruleId{};
    std::vector<int> ruleParams;
    std::string icon;
    std::string description;
    ORB_FIELDS(ruleId, ruleParams, icon, description)
};

}  // namespace orb
