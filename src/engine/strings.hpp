// The few operations on texts that the standard library lacks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// Always at least one piece; empty pieces are kept.
std::vector<std::string_view> split(std::string_view text, char separator);
// What has been put in is not searched again. An empty `what` is found nowhere.
std::string replaceAll(std::string_view text, std::string_view what, std::string_view with);
// Only the letters of ASCII have a case here.
bool equalIgnoringCase(std::string_view a, std::string_view b);
// Empty unless the whole text is a decimal integer that fits.
std::optional<int> parseInteger(std::string_view text);

}  // namespace orb
