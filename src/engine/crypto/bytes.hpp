// Strings as the unsigned bytes that the cipher library takes.
#pragma once

#include <string>
#include <string_view>

namespace orb {

inline const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

inline unsigned char* writableBytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace orb
