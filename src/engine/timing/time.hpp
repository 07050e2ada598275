// The clocks, as handed to the engine.
#pragma once

#include <cstdint>

namespace orb {

class Time {
public:
    // A stalled frame counts as no longer than this, so that staged effects keep their order.
    static constexpr double longestFrame = 0.1;

    static float delta() { return static_cast<float>(delta_); }
    static std::uint64_t frame() { return frame_; }
    // Seconds of frames since the engine started.
    static double now() { return now_; }
    // The same with stalled frames counted in full.
    static double real() { return real_; }
    // The wall clock.
    static std::int64_t unixMillis();

private:
    friend class Countdown;
    friend class Engine;

    static inline double delta_ = 0;
    static inline double now_ = 0;
    static inline double real_ = 0;
    static inline std::uint64_t frame_ = 0;
};

}  // namespace orb
