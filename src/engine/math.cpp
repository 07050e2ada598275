/*
 * Builds, inverts and bounds the affine maps that place nodes.
 */
#include "engine/math.hpp"

#include <cmath>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace orb {

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
    // Without rotation the axes stay exact, free of rounding from sine and cosine.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float c = std::cos(glm::radians(degrees));
    const float s = std::sin(glm::radians(degrees));
    return {Vec2(c, s) * scale.x, Vec2(-s, c) * scale.y, position};
}

Vec2 Transform::undo(Vec2 p) const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return Vec2(0);
    p -= origin;
    // The inverse of the 2 by 2 matrix. With scale (2, 4) and origin (10, 0), the point (14, 8)
    // becomes (4, 8), the determinant is 8, and the result is (2, 2).
    return Vec2(p.x * yAxis.y - p.y * yAxis.x, p.y * xAxis.x - p.x * xAxis.y) / determinant;
}

Rect Transform::bounds(const Rect& inner) const {
    const Vec2 size = inner.size();
    // Summing the absolute axes reaches the furthest corner at any angle: a 10 by 10 square turned
    // by 45 degrees needs about 14.1 each way.
    return Rect::around((*this)(inner.centre()), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

}  // namespace orb
