// A turn's time. It runs only while the player can act: it stands from each result until their client has shown it.
#pragma once

#include <algorithm>

#include "devserver/core/hub.hpp"

namespace orb::dev {

class TurnClock {
public:
    // A client's bar is this much shorter than the turn, so that a move made as it empties still arrives in time.
    static constexpr Millis slack = 1000;
    static constexpr Millis fullTurn = 30'000 + slack;

    void refill() { *this = {}; }
    void start(Millis now) {
        if (!running()) deadline_ = now + left_;
    }
    void stop(Millis now) {
        if (running()) left_ = std::max(*std::exchange(deadline_, std::nullopt) - now, shortestWait);
    }

    bool running() const { return deadline_.has_value(); }
    bool expired(Millis now) const { return running() && now >= *deadline_; }
    // What a client's bar should show; never zero, which it would divide by.
    int shown(Millis now) const {
        return static_cast<int>(std::max<Millis>((running() ? *deadline_ - now : left_) - slack, 1));
    }

private:
    static constexpr Millis shortestWait = 3000 + slack;

    Millis left_ = fullTurn;
    std::optional<Millis> deadline_;
};

}  // namespace orb::dev
