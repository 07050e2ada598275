// The check of a new account's entries, before anything is sent.
#pragma once

#include <string_view>

namespace orb {

// The key of the text that says what is wrong with them; empty if nothing is.
inline std::string_view faultOfEntries(std::string_view account, std::string_view password, std::string_view repeat) {
    if (account.empty() || password.empty() || repeat.empty()) return "login_null";
    return password == repeat ? "" : "login_pwdnotpwd";
}

}  // namespace orb
