// What a request carries to say that it follows a rewarded video, and what the player hears when it fails.
#pragma once

#include "engine/crypto/guid.hpp"
#include "framework/views/tips_view.hpp"
#include "online/requests/lobby_records.hpp"
#include "online/sdk/sdk_manager.hpp"

namespace orb {

inline ADInfo watchedAdvert(AdType type) {
    return {newGuidDigits(), static_cast<int>(type)};
}

// The video has been watched and is spent, so a failed claim is told and not only logged.
inline void tellRewardUnclaimed() {
    TipsView::Instance()->ShowByKey("rewardad_claimFail");
}

}  // namespace orb
