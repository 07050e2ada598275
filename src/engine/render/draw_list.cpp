/*
 * Collects polygons into textured batches while keeping the result of drawing them in order. A
 * polygon may go into an earlier batch only if the batches after it leave the polygon's screen
 * tiles untouched. Each used batch has a footprint at the same index, and `add` tests the
 * footprints before marking its own tiles.
 */
#include "engine/render/draw_list.hpp"

#include <algorithm>
#include <cstring>

#include <glm/common.hpp>

namespace orb {

void DrawList::clear() {
    used_ = 0;
    footprints_.clear();
}

void DrawList::add(int texture, std::span<const Vertex> polygon, const Rect& bounds) {
    const auto tileOf = [](Vec2 point) {
        const Vec2 tiles(columns, rows);
        return glm::ivec2(glm::clamp((point - screenRect.min) * (tiles / screenSize), Vec2(0), tiles - 1.f));
    };
    const glm::ivec2 low = tileOf(bounds.min);
    const glm::ivec2 high = tileOf(bounds.max);
    // One bit per column from low.x to high.x: for 2 to 4, the left shift clears bits 0 and 1, the
    // right shift by 59 clears those above 4, and 0b11100 remains. The clamp in `tileOf` keeps
    // both shifts below 64.
    const std::uint64_t span = (~std::uint64_t{0} << low.x) & (~std::uint64_t{0} >> (columns - 1 - high.x));

    // The earliest batch of its texture that it reaches without passing under anything.
    std::size_t index = used_;
    for (std::size_t i = used_; i-- > 0;) {
        if (batches_[i].texture == texture) index = i;
        const auto row = footprints_[i].begin();
        // Tested after the texture, so a polygon can still join the batch it overlaps: triangles
        // within a batch are drawn in order.
        if (std::any_of(row + low.y, row + high.y + 1, [span](std::uint64_t tiles) { return tiles & span; })) break;
    }
    if (index == used_) {
        if (++used_ > batches_.size()) batches_.emplace_back();
        batches_[index].texture = texture;
        batches_[index].triangles.clear();
        footprints_.emplace_back();
    }
    for (int y = low.y; y <= high.y; ++y) footprints_[index][y] |= span;

    auto& triangles = batches_[index].triangles;
    // A fan around the first corner: four corners give 0 1 2 and 0 2 3.
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        triangles.insert(triangles.end(), {polygon[0], polygon[i - 1], polygon[i]});
    }
}

bool DrawList::operator==(const DrawList& other) const {
    return std::ranges::equal(batches(), other.batches(), [](const Batch& a, const Batch& b) {
        const auto bytes = std::as_bytes(std::span(a.triangles));
        return a.texture == b.texture && a.triangles.size() == b.triangles.size() &&
               std::memcmp(bytes.data(), b.triangles.data(), bytes.size()) == 0;
    });
}

}  // namespace orb
