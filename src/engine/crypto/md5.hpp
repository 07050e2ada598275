// The MD5 digest, which the real-name service asks for as its signature.
#pragma once

#include <string>
#include <string_view>

namespace orb {

// 32 lower-case hexadecimal digits; empty, with a line in the log, on a system that forbids MD5.
std::string md5Hex(std::string_view bytes);

}  // namespace orb
