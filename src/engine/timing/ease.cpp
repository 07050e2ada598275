/*
 * Maps a fraction of time to a fraction of the way, and blends between keyframes with it.
 * sampleKeys() finds the two keys around a time and passes the share of the gap that has gone by
 * to applyEase(), which picks the curve. The ends are exact, though some curves leave the range
 * from 0 to 1 in between.
 */
#include "engine/timing/ease.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orb {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

float inBack(float t) {
    constexpr float pull = 1.7f;
    // Negative until t reaches about 0.63: at 0.5 it is 0.25 * (1.35 - 1.7) = -0.0875.
    return t * t * ((pull + 1) * t - pull);
}

// A fall and three hops, each a quarter as high as the one before.
float outBounce(float t) {
    float x = t * 2.75f;
    if (x < 1) return x * x;
    x -= 1;
    float half = 0.5f;
    // Finds the hop that x falls in. For t = 0.9, x is 1.475 here; the first hop takes 1, leaving
    // 0.475 in the second, where half is 0.25 and the result is about 0.988.
    for (; x > 2 * half && half > 0.2f; half /= 2) x -= 2 * half;
    return 1 - half * half + (x - half) * (x - half);
}

float inOut(Ease in, float t) {
    // The second half mirrors the first: InOutQuad at 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? applyEase(in, 2 * t) / 2 : 1 - applyEase(in, 2 - 2 * t) / 2;
}

}  // namespace

float applyEase(Ease ease, float t) {
    // Written this way round, the test also catches NaN.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return inOut(Ease::InQuad, t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutCubic: return inOut(Ease::InCubic, t);
        case Ease::InOutSine: return (1 - std::cos(pi * t)) / 2;
        case Ease::OutCirc: return std::sqrt(1 - rest * rest);
        case Ease::InBack: return inBack(t);
        case Ease::OutBack: return 1 - inBack(rest);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * pi / 3);
        case Ease::OutBounce: return outBounce(t);
        case Ease::Step: return 0;
    }
    return t;
}

std::optional<Ease> easeNamed(std::string_view name) {
    // In the enumeration's order.
    constexpr std::string_view names[] = {"linear",   "inQuad",     "outQuad",   "inOutQuad", "inCubic",
                                          "outCubic", "inOutCubic", "inOutSine", "outCirc",   "inBack",
                                          "outBack",  "outElastic", "outBounce", "step"};
    const auto* found = std::ranges::find(names, name);
    if (found == std::end(names)) return std::nullopt;
    return static_cast<Ease>(found - std::begin(names));
}

float sampleKeys(std::span<const Keyframe> keys, float time) {
    const auto next = std::ranges::find_if(keys, [time](const Keyframe& key) { return key.time > time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Keyframe& last = *(next - 1);
    // The gap cannot be 0, since last.time <= time < next->time.
    return last.value +
           (next->value - last.value) * applyEase(next->ease, (time - last.time) / (next->time - last.time));
}

}  // namespace orb
