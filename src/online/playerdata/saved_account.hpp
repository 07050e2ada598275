// What is kept of a typed account after it has logged in or been bound.
#pragma once

#include <string>

namespace orb {

// The name goes to the stored settings, the password only to the credential store.
void saveAccount(const std::string& account, const std::string& password);

}  // namespace orb
