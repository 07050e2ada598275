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
    static constexpr int tileSize = 10;
    static constexpr int columns = static_cast<int>(screenWidth) / tileSize;
    static constexpr int rows = static_cast<int>(screenHeight) / tileSize;

    std::vector<Batch> batches_;  // kept beyond `used_` for their memory
    std::size_t used_ = 0;
    // For each tile of the screen, the last batch that draws on it: nothing there may join an earlier one.
    std::array<std::array<std::uint16_t, columns>, rows> lastBatch_{};
};

}  // namespace orb
