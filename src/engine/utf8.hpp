// Between UTF-8 and code points. Bytes that are not UTF-8 become U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace orb {

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codes);

}  // namespace orb
