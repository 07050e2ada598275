// Fills the placeholders of a localized text. Texts are data, so a faulty one is logged and never fails.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orb {

class FormatArg {
public:
    FormatArg(std::integral auto number) : value_(static_cast<long long>(number)) {}
    FormatArg(float number) : value_(number) {}
    FormatArg(double number) : value_(number) {}
    FormatArg(std::string text) : value_(std::move(text)) {}
    FormatArg(const char* text) : value_(std::string(text)) {}

    // A number follows `pattern` as in `formatNumber`, if there is one; a text ignores it.
    std::string toText(std::string_view pattern) const;

private:
    std::variant<long long, float, double, std::string> value_;
};

using FormatArgs = std::vector<FormatArg>;

// "{0}" is the first argument, "{0:00}" the same with a pattern, "{{" and "}}" are braces. A placeholder that is
// malformed or has no argument is left out.
std::string formatText(std::string_view text, const FormatArgs& args);

// In a pattern such as "00", "0.00" or "0.#", a 0 is a digit always shown and a # one shown unless it is a spare zero.
std::string formatNumber(double number, std::string_view pattern);

// 1234567 as "1,234,567".
std::string groupThousands(long long number);

}  // namespace orb
