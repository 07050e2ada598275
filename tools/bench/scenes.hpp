// The fixed scenes that the benchmark plays, all from one login.
#pragma once

#include "bench/meter.hpp"

namespace orb::bench {

inline constexpr const char* idleScene = "idle lobby";

// Plays the cards from 1 to `lastCard`.
void playScenes(drive::Session& session, Meter& meter, int lastCard);

}  // namespace orb::bench
