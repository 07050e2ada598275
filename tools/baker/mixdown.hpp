// Turns a score into a finished sound file.
#pragma once

#include "baker/score.hpp"
#include "baker/sox.hpp"

namespace orb::baker {

// Stereo at the score's loudness, or lower if it would clip. An effect ends as it dies away; what rings on past the end
// of a loop is folded onto its start, so that it has no seam.
Samples mixDown(const Score& score);

std::string wavFile(const Samples& stereo);

}  // namespace orb::baker
