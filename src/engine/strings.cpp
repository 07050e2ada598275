/*
 * Splits, replaces, compares and parses texts without changing the caller's.
 */
#include "engine/strings.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace orb {

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        // The pieces point into the caller's text and must not outlive it. "a,,b" gives "a", ""
        // and "b".
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string replaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // An empty `what` would be found at 0 for ever.
    for (auto at = text.find(what); !what.empty() && at != text.npos; at = text.find(what)) {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    return result.append(text);
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    // Compared as unsigned char, because std::tolower is undefined for most negative values.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::optional<int> parseInteger(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // For "12x" the parse succeeds but stops at the x, so `end` must be checked too.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace orb
