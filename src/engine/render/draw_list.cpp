#include "engine/render/draw_list.hpp"

#include <cstring>

namespace orb {

void DrawList::clear() {
    used_ = 0;
    lastBatch_ = {};
}

void DrawList::add(int texture, std::span<const Vertex> polygon, const Rect& bounds) {
    const auto tile = [](float fromEdge, int count) {
        return std::clamp(static_cast<int>(fromEdge) / tileSize, 0, count - 1);
    };
    const int left = tile(bounds.min.x - screenRect.min.x, columns);
    const int right = tile(bounds.max.x - screenRect.min.x, columns);
    const int bottom = tile(bounds.min.y - screenRect.min.y, rows);
    const int top = tile(bounds.max.y - screenRect.min.y, rows);

    std::uint16_t index = 0;
    for (int y = bottom; y <= top; ++y) {
        for (int x = left; x <= right; ++x) index = std::max(index, lastBatch_[y][x]);
    }
    while (index < used_ && batches_[index].texture != texture) ++index;
    if (index == used_) {
        if (++used_ > batches_.size()) batches_.emplace_back();
        batches_[index].texture = texture;
        batches_[index].triangles.clear();
    }
    for (int y = bottom; y <= top; ++y) std::fill(&lastBatch_[y][left], &lastBatch_[y][right] + 1, index);

    auto& triangles = batches_[index].triangles;
    for (std::size_t i = 2; i < polygon.size(); ++i)
        triangles.insert(triangles.end(), {polygon[0], polygon[i - 1], polygon[i]});
}

bool DrawList::operator==(const DrawList& other) const {
    return std::ranges::equal(batches(), other.batches(), [](const Batch& a, const Batch& b) {
        const auto bytes = std::as_bytes(std::span(a.triangles));
        return a.texture == b.texture && a.triangles.size() == b.triangles.size() &&
               std::memcmp(bytes.data(), b.triangles.data(), bytes.size()) == 0;
    });
}

}  // namespace orb
