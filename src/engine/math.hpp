// The small value types of the layout space: 720 by 1280 units, origin at the centre, y up, degrees counter-clockwise.
#pragma once

#include <algorithm>
#include <cstdint>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace orb {

using Vec2 = glm::vec2;

inline constexpr float screenWidth = 720;
inline constexpr float screenHeight = 1280;
inline constexpr Vec2 screenSize{screenWidth, screenHeight};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
        const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr float brightness() const { return 0.3f * r + 0.59f * g + 0.11f * b; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vec2 min{0}, max{0};

    static constexpr Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.f; }
    // The point at a fraction of the width and height: (0, 0) is the lower left corner.
    Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool empty() const { return !(min.x < max.x && min.y < max.y); }
    Rect overlap(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    bool operator==(const Rect&) const = default;
};

inline constexpr Rect screenRect = Rect::around(Vec2(0), screenSize);

// An affine map from an inner space to an outer one.
struct Transform {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0};

    static Transform of(Vec2 position, float degrees, Vec2 scale);
    Vec2 operator()(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
    Transform operator*(const Transform& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                (*this)(inner.origin)};
    }
    // A map that is flattened by a scale of zero has no way back; every point then gives the inner origin.
    Vec2 undo(Vec2 p) const;
    Rect bounds(const Rect& inner) const;
};

}  // namespace orb
