// What a request carries to say that it follows a rewarded video.
#pragma once

#include "engine/crypto/guid.hpp"
#include "online/requests/lobby_records.hpp"
#include "online/sdk/sdk_manager.hpp"

namespace orb {

inline ADInfo watchedAdvert(AdType type) {
    return {newGuidDigits(), static_cast<int>(type)};
}

}  // namespace orb
