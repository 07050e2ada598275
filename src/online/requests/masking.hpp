// Takes secrets out of a text that is on its way to the log.
#pragma once

#include <string>
#include <string_view>

namespace orb {

std::string maskSecret(std::string_view text, std::string_view secret);

// Masks the text value of every JSON member of that name, also in a text that is cut short.
std::string maskMember(std::string json, std::string_view name);

}  // namespace orb
