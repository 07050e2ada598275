// Raw bytes as text: Base64 (standard alphabet, padded) and lower-case hexadecimal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orb {

std::string toBase64(std::string_view bytes);

// Empty unless the text is valid Base64. Blanks and line breaks, which some encoders add, are skipped.
std::optional<std::string> fromBase64(std::string_view text);

std::string toHex(std::string_view bytes);

}  // namespace orb
