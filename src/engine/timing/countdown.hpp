// A duration counted down by the frame time. Tweens, timed calls and waits count with it too, and the frame in which
// one starts never counts, so all of equal length begun in one frame end in one frame.
#pragma once

#include "engine/timing/time.hpp"

namespace orb {

class Countdown {
public:
    Countdown() = default;
    explicit Countdown(float seconds) { start(seconds); }

    void start(float seconds) {
        left_ = seconds;
        lastFrame_ = Time::frame();
    }

    // Lengthens the count, keeping any overshoot.
    void extend(float seconds) { left_ += seconds; }

    // Counts this frame; true when 0 or less is left. A countdown of 0 lasts one frame.
    bool tick() { return count() && left_ <= tolerance; }
    // The same, but true only below 0.
    bool tickPastZero() { return count() && left_ < -tolerance; }

    float left() const { return static_cast<float>(left_); }

private:
    // Twelve frames of 1/60 s are to be 0.2f s, whatever the rounding.
    static constexpr double tolerance = 1e-5;

    bool count() {
        if (lastFrame_ == Time::frame()) return false;
        lastFrame_ = Time::frame();
        left_ -= Time::delta_;
        return true;
    }

    double left_ = 0;
    std::uint64_t lastFrame_ = 0;
};

}  // namespace orb
