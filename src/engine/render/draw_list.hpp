// One frame's triangles, gathered into as few batches as their overlaps allow.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/sprites.hpp"

namespace orb {

// The textures are the atlases, in order, and then the picture cache.
inline constexpr int cacheTexture = atlasCount;

// The colour is premultiplied; with alpha 0 it adds light, so additive pictures need no batch of their own.
struct Vertex {
    Vec2 position;  // in world space
    std::array<std::uint8_t, 4> color;
    Vec2 uv;
};

class DrawList {
public:
    struct Batch {
        int texture = 0;
        std::vector<Vertex> triangles;
    };

    void clear();
    // Adds a convex polygon that lies within `bounds`, on the screen.
    void add(int texture, std::span<const Vertex> polygon, const Rect& bounds);

    std::span<const Batch> batches() const { return {batches_.data(), used_}; }
    bool operator==(const DrawList& other) const;

private:
    static constexpr int columns = 64, rows = 128;
    // The tiles of the screen that a batch draws on, a bit each: nothing there may join an earlier batch.
    using Footprint = std::array<std::uint64_t, rows>;

    std::vector<Batch> batches_;  // kept beyond `used_` for their memory
    std::vector<Footprint> footprints_;
    std::size_t used_ = 0;
};

}  // namespace orb
