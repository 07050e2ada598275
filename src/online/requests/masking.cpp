/*
 * Replaces secrets with a fixed mask, either wherever a known text occurs or as the value of a
 * named JSON member, by scanning characters instead of parsing.
 */
#include "online/requests/masking.hpp"

#include "engine/strings.hpp"

namespace orb {
namespace {

constexpr std::string_view mask = "***";

}  // namespace

std::string maskSecret(std::string_view text, std::string_view secret) {
    return replaceAll(text, secret, mask);
}

std::string maskMember(std::string json, std::string_view name) {
    const std::string key = '"' + std::string(name) + '"';
    for (auto at = json.find(key); at != std::string::npos; at = json.find(key, at + key.size())) {
        const auto quote = json.find_first_not_of(": \t\r\n", at + key.size());
        // A number, null, object or array after the name is left as it is, and so is a quoted text
        // that merely equals the name, as in `"name","x"`.
        if (quote == std::string::npos || json[quote] != '"') continue;
        // A backslash skips two characters, so in `a\"b` the inner quote does not end the value.
        // Without a closing quote the scan runs to the end of the text, and `replace` clamps a
        // length that goes one past it.
        auto end = quote + 1;
        while (end < json.size() && json[end] != '"') end += json[end] == '\\' ? 2 : 1;
        json.replace(quote + 1, end - quote - 1, mask);
    }
    return json;
}

}  // namespace orb
