// Salted, deliberately slow digests of passwords (PBKDF2 with HMAC-SHA-256), as "rounds:salt:digest".
#pragma once

#include <string>
#include <string_view>

namespace orb {

std::string hashPassword(std::string_view password);
bool passwordMatches(std::string_view password, std::string_view hash);

}  // namespace orb
