/*
 * Builds the tweens. The functions that start one pack a start value and a goal into a function of
 * the eased fraction and hand it to Tweens::start(), with bits naming the properties it takes
 * over; Tweens::advance() then calls that function frame by frame. It may hold references into the
 * object it changes, which works because advance() no longer applies a tween whose target is gone.
 */
#include <cmath>

#include "engine/engine.hpp"
#include "engine/random.hpp"
#include "engine/timing/tweens.hpp"
#include "engine/ui/image.hpp"

namespace orb {

Tween& Tween::ease(Ease curve) {
    ease_ = curve;
    return *this;
}

Tween& Tween::then(std::function<void()> completed) {
    return target_ ? then(*target_, std::move(completed)) : *this;
}

Tween& Tween::then(const Object& owner, std::function<void()> completed) {
    completed_ = {owner, std::move(completed)};
    return *this;
}

namespace tween {
namespace {

template <class T>
T blend(T from, T to, float t) {
    // At 1 the goal itself is returned, since the sum could miss it by rounding.
    return t == 1 ? to : from + (to - from) * t;
}

template <class T>
Tween& change(const Object& target, unsigned properties, T& value, T to, float seconds) {
    return engine().tweens().start(target, properties, seconds,
                                   [&value, from = value, to](float t) { value = blend(from, to, t); });
}

// Swings `value` round `rest`, through points that close in on it.
Tween& shake(Node& node, unsigned property, Vec2& value, Vec2 rest, float seconds, float strength, int vibrato,
             float randomness) {
    Random& random = engine().random();
    // 0.5 s at a vibrato of 10 makes 5 swings; with a strength of 20 the points between lie 16,
    // 12, 8 and 4 from rest.
    const int swings = std::max(2, static_cast<int>(seconds * static_cast<float>(vibrato)));
    std::vector<Vec2> points{rest};
    float degrees = random.range(0.f, 360.f);
    for (int i = 1; i < swings; ++i) {
        const float reach = strength * (1 - static_cast<float>(i) / static_cast<float>(swings));
        points.push_back(Transform::of(rest, degrees, Vec2(1))({reach, 0}));
        degrees += 180 + random.range(-randomness, randomness);
    }
    // Makes swings + 1 points, so that points[i + 1] exists for the last i.
    points.push_back(rest);

    const auto follow = [&value, points = std::move(points), swings](float t) {
        const float along = t * static_cast<float>(swings);
        const int i = std::clamp(static_cast<int>(along), 0, swings - 1);
        value = blend(points[i], points[i + 1], along - static_cast<float>(i));
    };
    return engine().tweens().start(node, property, seconds, follow).ease(Ease::Linear);
}

}  // namespace

Tween& move(Node& node, Vec2 to, float seconds) {
    // Holding both bits, it is ended as a whole by a later moveX, and y stays where it was.
    return change(node, Tweens::X | Tweens::Y, node.position, to, seconds);
}

Tween& moveX(Node& node, float to, float seconds) {
    return change(node, Tweens::X, node.position.x, to, seconds);
}

Tween& moveY(Node& node, float to, float seconds) {
    return change(node, Tweens::Y, node.position.y, to, seconds);
}

Tween& moveWorld(Node& node, Vec2 to, float seconds) {
    return engine().tweens().start(
        node, Tweens::X | Tweens::Y, seconds,
        [&node, from = node.worldPosition(), to](float t) { node.setWorldPosition(blend(from, to, t)); });
}

Tween& jump(Node& node, Vec2 to, float height, float seconds) {
    const auto arc = [&node, from = node.position, to, height](float t) {
        // The rise is 0 at both ends and full in the middle: with a height of 100, t = 0.25 adds
        // 75 and t = 0.5 adds 100.
        node.position = blend(from, to, t) + Vec2(0, 4 * height * t * (1 - t));
    };
    return engine().tweens().start(node, Tweens::X | Tweens::Y, seconds, arc);
}

Tween& scale(Node& node, Vec2 to, float seconds) {
    return change(node, Tweens::Scale, node.scale, to, seconds);
}

Tween& rotate(Node& node, float toDegrees, float seconds) {
    return change(node, Tweens::Rotation, node.rotation, toDegrees, seconds);
}

Tween& resize(Node& node, Vec2 to, float seconds) {
    return change(node, Tweens::Size, node.size, to, seconds);
}

Tween& fade(Node& node, float toAlpha, float seconds) {
    return change(node, Tweens::Alpha, node.alpha, toAlpha, seconds);
}

Tween& fill(Image& image, float to, float seconds) {
    // The image is the target, not its node, so stopping the node's tweens leaves this one
    // running.
    return change(image, Tweens::Fill, image.fillAmount, to, seconds);
}

Tween& shakePosition(Node& node, float seconds, float strength, int vibrato, float randomness) {
    return shake(node, Tweens::PositionShake, node.flourish.offset, Vec2(0), seconds, strength, vibrato, randomness);
}

Tween& shakeScale(Node& node, float seconds, float strength, int vibrato, float randomness) {
    return shake(node, Tweens::ScaleShake, node.flourish.scale, Vec2(1), seconds, strength, vibrato, randomness);
}

Tween& count(const Object& target, int from, int to, float seconds, std::function<void(int)> show) {
    show(from);
    return engine().tweens().start(target, Tweens::Counter, seconds, [from, to, show = std::move(show)](float t) {
        // Clamped, so that a curve such as OutBack does not show numbers past the goal; in double,
        // as a float is not exact for every int.
        show(static_cast<int>(std::llround(blend<double>(from, to, std::clamp(t, 0.f, 1.f)))));
    });
}

void stop(const Object& target) {
    engine().tweens().stop(target, Tweens::All);
}

}  // namespace tween
}  // namespace orb
