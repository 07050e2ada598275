// Tweens. Each belongs to the object it changes and dies with it, runs on while that is hidden, and eases out
// quadratically unless told otherwise. A new tween of a property replaces the running one, whose completion is then
// never called.
//
//     tween::moveY(node(), 300, 0.2f).ease(Ease::OutCirc).then([this] { freshPos(); });
#pragma once

#include "engine/math.hpp"
#include "engine/scene/callback.hpp"
#include "engine/timing/countdown.hpp"
#include "engine/timing/ease.hpp"

namespace orb {

class Image;
class Node;

// Set it up in the statement that starts it; do not keep the reference.
class Tween {
public:
    Tween& ease(Ease curve);
    Tween& then(std::function<void()> completed);
    // For a completion that reaches into something that may die before the tweened object does.
    Tween& then(const Object& owner, std::function<void()> completed);

private:
    friend class Tweens;

    Handle<const Object> target_;
    unsigned properties_ = 0;
    float duration_ = 0;
    Countdown countdown_;
    Ease ease_ = Ease::OutQuad;
    std::function<void(float)> apply_;
    Callback<> completed_;
    bool over_ = false;
};

namespace tween {

Tween& move(Node& node, Vec2 to, float seconds);
Tween& moveX(Node& node, float to, float seconds);
Tween& moveY(Node& node, float to, float seconds);
Tween& moveWorld(Node& node, Vec2 to, float seconds);
// A move along one arc that rises `height` units above the straight line.
Tween& jump(Node& node, Vec2 to, float height, float seconds);
Tween& scale(Node& node, Vec2 to, float seconds);
// Through every degree between the two angles: 720 more is two turns.
Tween& rotate(Node& node, float toDegrees, float seconds);
Tween& resize(Node& node, Vec2 to, float seconds);
Tween& fade(Node& node, float toAlpha, float seconds);
Tween& fill(Image& image, float to, float seconds);

// Shakes fade out and leave the node's own position and scale alone. `vibrato` is swings per second; `randomness` is
// how many degrees a swing may stray from straight back.
Tween& shakePosition(Node& node, float seconds, float strength, int vibrato = 10, float randomness = 90);
Tween& shakeScale(Node& node, float seconds, float strength, int vibrato = 10, float randomness = 90);

// Calls `show` with `from` at once and then with each new value. An object has one counter at a time.
Tween& count(const Object& target, int from, int to, float seconds, std::function<void(int)> show);

// Ends every tween of the object where it stands.
void stop(const Object& target);

}  // namespace tween
}  // namespace orb
