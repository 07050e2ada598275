#include "battle/screen/turn_clock.hpp"

#include <algorithm>

namespace orb {

// The bar is a second shorter than the turn, which leaves a last move the time to reach the server.
void TurnClock::reset(int roundTime) {
    roundMaxTime = static_cast<float>(std::max(roundTime, 1000) - 1000) / 1000;
    stop();
    refill();
}

void TurnClock::refill() {
    realTime = roundMaxTime;
    timeScale = 1;
}

void TurnClock::setRemainTime(int time) {
    const float remainTime = static_cast<float>(time) / 1000;
    if (remainTime > 0) {
        timeScale = realTime / remainTime;
    } else {
        realTime = 0;
    }
    resume();
}

void TurnClock::setRemainTime() {
    refill();
    resume();
}

void TurnClock::advance(float seconds) {
    if (isTime) realTime = std::max(realTime - seconds * timeScale, 0.f);
}

float TurnClock::fraction() const {
    return roundMaxTime > 0 ? realTime / roundMaxTime : 0;
}

}  // namespace orb
