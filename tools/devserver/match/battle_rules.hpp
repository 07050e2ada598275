// The battle rules that modes and tournaments are played under.
#pragma once

#include <cstdint>

#include "online/requests/rule_item.hpp"

namespace orb::dev {

RuleItem battleRule(RuleID id);

// The daily mode's rules on the day of that Unix time in milliseconds.
std::vector<RuleItem> dailyRules(std::int64_t now);

}  // namespace orb::dev
