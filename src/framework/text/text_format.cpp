/*
 * Turns a text with numbered placeholders into its final words in one pass from left to right.
 * formatText finds each pair of braces, fillPlaceholder picks the argument and checks the pattern,
 * and toText hands patterned numbers to formatNumber. Faults are collected and logged once per
 * text.
 */
#include "framework/text/text_format.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/log.hpp"

namespace orb {
namespace {

// `inside` is what stands between the braces.
std::optional<std::string> fillPlaceholder(std::string_view inside, const FormatArgs& args) {
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
    // Empty braces and a negative index fail to parse as an unsigned number, so they end here as
    // well.
    if (error != std::errc() || index >= args.size()) return std::nullopt;
    inside.remove_prefix(end - inside.data());
    if (inside.empty()) return args[index].toText({});
    // The pattern starts after the colon and may hold just "0", "#" and ".".
    if (inside[0] != ':' || inside.find_first_not_of("0#.", 1) != inside.npos) return std::nullopt;
    return args[index].toText(inside.substr(1));
}

}  // namespace

std::string FormatArg::toText(std::string_view pattern) const {
    return std::visit(
        [pattern]<class T>(const T& value) -> std::string {
            if constexpr (std::is_arithmetic_v<T>) {
                if (!pattern.empty()) return formatNumber(static_cast<double>(value), pattern);
            }
            // A float is stored as a float, so 0.1f reads "0.1" and not the longer digits of its
            // value as a double.
            return fmt::to_string(value);
        },
        value_);
}

std::string formatText(std::string_view text, const FormatArgs& args) {
    std::string result;
    bool faulty = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c != '{' && c != '}') {
            result += c;
        } else if (at + 1 < text.size() && text[at + 1] == c) {
            // Writes one brace for a doubled one and steps past the second, which would otherwise
            // open or close a placeholder.
            result += text[at++];
        } else if (const auto close = text.find_first_of("{}", at + 1);
                   c == '{' && close != text.npos && text[close] == '}') {
            const auto filled = fillPlaceholder(text.substr(at + 1, close - at - 1), args);
            result += filled.value_or("");
            faulty |= !filled;
            at = close;
        } else {
            // Drops this brace alone and goes on with the next character, so "{a{0}" still fills
            // its "{0}".
            faulty = true;
        }
    }
    if (faulty) Log::error("a placeholder is malformed or has no argument in: {}", text);
    return result;
}

std::string formatNumber(double number, std::string_view pattern) {
    const auto point = std::min(pattern.find('.'), pattern.size());
    const auto fraction = pattern.substr(std::min(point + 1, pattern.size()));
    const auto wholeDigits = static_cast<std::size_t>(std::ranges::count(pattern.substr(0, point), '0'));
    // Halves round away from zero, as prices are expected to; fmt alone would round them to even.
    const double unit = std::pow(10.0, static_cast<double>(fraction.size()));
    // With "0.00", 0.125 becomes 12.5, rounds to 13 and yields 0.13. The sign is left off until
    // the end, so that the zero padding goes behind it.
    const double rounded = std::round(std::abs(number) * unit) / unit;

    auto text = fmt::format("{:.{}f}", rounded, fraction.size());
    // Removes at most as many zeros as the fraction has "#" marks, so whole digits stay: 10 with
    // "0.#" goes from "10.0" to "10." and then to "10".
    for (auto spare = std::ranges::count(fraction, '#'); spare > 0 && text.back() == '0'; --spare) text.pop_back();
    if (text.back() == '.') text.pop_back();
    const auto shownDigits = std::min(text.find('.'), text.size());
    // Pads the whole part: 5 with "00" has one digit of two and becomes "05".
    if (shownDigits < wholeDigits) text.insert(0, wholeDigits - shownDigits, '0');
    // A negative number that rounds to zero gets no minus: -0.001 with "0.00" reads "0.00".
    return number < 0 && rounded != 0 ? "-" + text : text;
}

std::string groupThousands(long long number) {
    auto text = std::to_string(number);
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    // Goes from the right, so the inserted commas do not shift the places still to come: 1234567
    // gets one at 4, then one at 1. The minus sign is not counted as a digit.
    for (auto at = text.size(); at > firstDigit + 3;) text.insert(at -= 3, 1, ',');
    return text;
}

}  // namespace orb
