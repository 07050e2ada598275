// Unguessable bytes and identifiers, from the system and independent of the game's random seed.
#pragma once

#include <string>

namespace orb {

// Throws std::runtime_error on a system with no source of randomness: a guessable value must never stand in.
std::string randomBytes(std::size_t count);

// A version 4 GUID in lower case: 36 characters with its hyphens.
std::string newGuid();

// The same as 32 digits without hyphens.
std::string newGuidDigits();

}  // namespace orb
