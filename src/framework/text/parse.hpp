// Takes apart the small list texts of tables, scripts and results, such as "1_6_7,2".
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace orb {

// Always at least one piece; empty pieces are kept.
std::vector<std::string_view> split(std::string_view text, char separator);

// None unless the whole text is a decimal integer.
std::optional<int> parseInt(std::string_view text);

}  // namespace orb
