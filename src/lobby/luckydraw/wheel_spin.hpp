// How a prize wheel turns: it speeds up for three turns, slows down for two, and rests with the chosen sector at the
// pointer. Angles are degrees.
#pragma once

namespace orb {

class WheelSpin {
public:
    enum class State { Stop, Start, End };

    struct Settings {
        int sectors = 12;
        float acceleration = 240;
        float deceleration = 210;
        float MinSpeed = 60;
        float MaxSpeed = 540;
    };
    explicit WheelSpin(Settings settings) : settings_(settings) {}

    // A sector number outside the wheel counts round it.
    void start(int sector, float fromAngle);
    void stop() { state = State::Stop; }
    bool turning() const { return state != State::Stop; }

    // One frame of a turning wheel. Returns its angle.
    float advance(float seconds);
    // True, at most once a call, when one more sector boundary has passed the pointer.
    bool CheckRotation();

private:
    float sectorAngle() const { return 360.f / static_cast<float>(settings_.sectors); }

    Settings settings_;
    State state = State::Stop;
    int index = 0;
    float rotationZ = 0;  // not wrapped
    float speed = 0;
    float shake = 0;  // the angle of the next tick
};

}  // namespace orb
