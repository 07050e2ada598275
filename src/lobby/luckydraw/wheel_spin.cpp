/*
 * Advances a wheel's angle frame by frame; fixed angles past the chosen sector, not times, decide
 * when it slows and when it rests.
 */
#include "lobby/luckydraw/wheel_spin.hpp"

#include <algorithm>
#include <cmath>

namespace orb {
namespace {

constexpr float slowsAfter = 1080;
constexpr float restsAfter = 1800;

}  // namespace

void WheelSpin::start(int sector, float fromAngle) {
    // The remainder of a negative number is negative, hence the second one: with 12 sectors, -1
    // becomes 11.
    index = (sector % settings_.sectors + settings_.sectors) % settings_.sectors;
    rotationZ = std::fmod(fromAngle, 360.f);
    shake = sectorAngle() / 2;
    state = State::Start;
}

float WheelSpin::advance(float seconds) {
    const float change = state == State::Start ? settings_.acceleration : -settings_.deceleration;
    // The lower bound keeps the wheel moving until it reaches its resting angle.
    speed = std::clamp(speed + change * seconds, settings_.MinSpeed, settings_.MaxSpeed);
    rotationZ += speed * seconds;

    const float target = static_cast<float>(index) * sectorAngle();
    if (state == State::Start) {
        if (rotationZ >= target + slowsAfter) state = State::End;
    } else if (rotationZ >= target + restsAfter) {
        // Sector 9 of 12 rests at exactly 270 + 1800 = 2070, however far this frame overshot. The
        // zero keeps CheckRotation from ticking now.
        rotationZ = 0;
        state = State::Stop;
        return target + restsAfter;
    }
    return rotationZ;
}

bool WheelSpin::CheckRotation() {
    if (rotationZ <= shake) return false;
    shake += sectorAngle();
    return true;
}

}  // namespace orb
