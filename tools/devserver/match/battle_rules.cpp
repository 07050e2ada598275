/*
 * Builds the rule items that are sent with a match, and picks the daily mode's pair from them by
 * date.
 */
#include "devserver/match/battle_rules.hpp"

#include "devserver/core/tables.hpp"

namespace orb::dev {

RuleItem battleRule(RuleID id) {
    switch (id) {
        case RuleID::columnMul: return {id, {3, 2, 1, 1, 1, 2, 3}, "rule_column", "越靠两侧的列，得分倍数越高"};
        case RuleID::horizonMul: return {id, {3, 2, 2, 1, 1, 1, 1}, "rule_row", "越靠上方的行，得分倍数越高"};
        case RuleID::RBEnegry: return {id, {}, "rule_energy", "红蓝两色星珠都能为你充能"};
        case RuleID::highestTurn: return {id, {}, "rule_highest", "单回合得分最高的一方获胜"};
    }
    // An id without a case above goes out bare, with no multipliers or texts.
    return {id};
}

std::vector<RuleItem> dailyRules(std::int64_t now) {
    constexpr RuleID rota[] = {RuleID::columnMul, RuleID::highestTurn, RuleID::horizonMul};
    // Days since 1970 in UTC: day 20000 leaves 2 when divided by 3, which picks horizonMul.
    const auto day = static_cast<std::uint64_t>(now / millisPerDay);
    return {battleRule(rota[day % std::size(rota)]), battleRule(RuleID::RBEnegry)};
}

}  // namespace orb::dev
