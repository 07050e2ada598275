/*
 * Converts text with the utf8 library, replacing invalid bytes first because utf8to32 throws on
 * them.
 */
#include "engine/utf8.hpp"

#include <utf8.h>

namespace orb {

std::u32string decodeUtf8(std::string_view text) {
    return utf8::utf8to32(utf8::replace_invalid(std::string(text)));
}

std::string encodeUtf8(std::u32string_view codes) {
    return utf8::utf32to8(codes);
}

}  // namespace orb
