// The most memory that this process has had resident.
#pragma once

#include <fstream>
#include <string>

namespace orb::bench {

inline long peakMemoryKib() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    long kib = 0;
    status >> kib;
    return kib;
}

}  // namespace orb::bench
