// Runs the sox program over samples in memory.
#pragma once

#include <string>
#include <vector>

namespace orb::baker {

using Samples = std::vector<float>;

// Mono, from nothing. Chains of effects that " : " separates come out one after the other.
Samples soxSynthesise(const std::string& effects);

// Stereo, left and right interleaved.
Samples soxProcess(const Samples& input, const std::string& effects);

}  // namespace orb::baker
