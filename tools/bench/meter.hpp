// Draws and times every frame of a session, and keeps the figures of the stretches that are asked for.
#pragma once

#include <chrono>

#include "bench/recording.hpp"
#include "drive/session.hpp"

namespace orb::bench {

class Stopwatch {
public:
    double seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

double percentile(std::vector<double> values, double percent);

struct Figures {
    std::string name;
    std::vector<double> ownSeconds;    // updates and batching, of every frame
    std::vector<double> wholeSeconds;  // to the last pixel, of the frames that were recorded for the floor
    std::size_t drawCalls = 0;         // the most in a frame
    long framesThatAllocate = 0;
};

class Meter {
public:
    Meter(drive::Session& session, const std::filesystem::path& recording);
    ~Meter();

    // Adds the frames that `play` runs to the scene of that name, which is new or the last one.
    void measure(const std::string& name, const std::function<void()>& play);

    // In the order of the recording, which this completes.
    const std::vector<Figures>& finish();

    // For each of the player's results, the frames from the server's push to the start of its playback.
    std::vector<double> resultDelays;

private:
    void frame();
    void record();

    drive::Session& session_;
    std::ofstream recording_;
    std::vector<Figures> scenes_;
    bool measuring_ = false;
};

}  // namespace orb::bench
