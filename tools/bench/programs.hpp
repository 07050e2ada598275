// The measurements that need a process of their own: the floor, and the launch of the real client.
#pragma once

#include <filesystem>
#include <vector>

namespace orb::bench {

struct Floor {
    long peakKib = 0;                  // at its first frame, before it has loaded any atlas
    std::vector<double> frameSeconds;  // of each recorded frame
};

Floor drawOnFloor(const std::filesystem::path& recording);

struct Launch {
    double clientSeconds = 0, floorSeconds = 0;
};

// From starting the program to its first frame; the medians of several tries.
Launch measureLaunch(const std::filesystem::path& settingsFile, const std::filesystem::path& scratchDir);

}  // namespace orb::bench
