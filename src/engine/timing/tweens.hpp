// Holds and advances the running tweens (see tween.hpp for the way to start one).
#pragma once

#include "engine/timing/tween.hpp"

namespace orb {

class Tweens {
public:
    enum Property : unsigned {
        X = 1 << 0,
        Y = 1 << 1,
        Scale = 1 << 2,
        Rotation = 1 << 3,
        Size = 1 << 4,
        Alpha = 1 << 5,
        Fill = 1 << 6,
        PositionShake = 1 << 7,
        ScaleShake = 1 << 8,
        Counter = 1 << 9,
        All = ~0U,
    };

    // `apply` is given the eased fraction, and exactly 1 at the end.
    Tween& start(const Object& target, unsigned properties, float seconds, std::function<void(float)> apply);
    void stop(const Object& target, unsigned properties);
    void advance();

    std::size_t running() const { return tweens_.size(); }

private:
    std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace orb
