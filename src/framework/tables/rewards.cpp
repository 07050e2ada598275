/*
 * Splits a reward text at its commas and accepts it only with exactly three pieces, a non-empty id
 * and two readable integers.
 */
#include "framework/tables/rewards.hpp"

#include "engine/strings.hpp"

namespace orb {

std::optional<RewardItem> parseReward(std::string_view text) {
    const auto pieces = split(text, ',');
    if (pieces.size() != 3 || pieces[1].empty()) return std::nullopt;
    const auto type = parseInteger(pieces[0]), count = parseInteger(pieces[2]);
    if (!type || !count) return std::nullopt;
    return RewardItem{*type, std::string(pieces[1]), *count};
}

}  // namespace orb
