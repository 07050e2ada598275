#include "framework/tables/rewards.hpp"

#include <charconv>

namespace orb {
namespace {

bool readWhole(std::string_view text, int& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<RewardItem> parseReward(std::string_view text) {
    const auto first = text.find(',');
    const auto last = text.rfind(',');
    if (first == last) return std::nullopt;
    RewardItem item{.itemId = std::string(text.substr(first + 1, last - first - 1))};
    if (item.itemId.empty() || item.itemId.find(',') != std::string::npos) return std::nullopt;
    if (!readWhole(text.substr(0, first), item.itemType) || !readWhole(text.substr(last + 1), item.count)) {
        return std::nullopt;
    }
    return item;
}

}  // namespace orb
