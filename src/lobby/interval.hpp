// Paces a refresh that runs from a per-frame update.
#pragma once

#include "engine/timing/time.hpp"

namespace orb {

class Interval {
public:
    explicit Interval(float seconds) : length_(seconds) {}

    // Counts this frame. True once the interval is full; it then starts again from zero.
    bool tick() {
        elapsed_ += Time::delta();
        if (elapsed_ < length_) return false;
        restart();
        return true;
    }
    void restart() { elapsed_ = 0; }

private:
    float length_;
    float elapsed_ = 0;
};

}  // namespace orb
