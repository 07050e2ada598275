/*
 * Finds the smallest page that holds the sprites and builds its pixels and JSON index. packAtlas
 * gets the places from smallestLayout, which tries layOut at one width after another; copyPadded
 * then writes each picture and its border into the page. Sprites, pictures and places are matched
 * by position alone, so the lists must keep the same order.
 */
#include "baker/atlas_page.hpp"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace orb::baker {
namespace {

constexpr int padding = 2;
constexpr int largestSide = 4096;
constexpr int widthStep = 128;

struct Layout {
    std::vector<stbrp_rect> places;
    int width = 1;
    int height = 1;
};

std::optional<Layout> layOut(const std::vector<SpriteSource>& sprites, int width) {
    Layout layout;
    for (const SpriteSource& sprite : sprites)
        layout.places.push_back({.w = sprite.width + 2 * padding, .h = sprite.height + 2 * padding});
    // With as many nodes as the page is wide, the packer need not round widths up to save nodes.
    std::vector<stbrp_node> nodes(width);
    stbrp_context packer;
    stbrp_init_target(&packer, width, largestSide, nodes.data(), width);
    // Empty input skips the packer and leaves the layout at 1 by 1, so there is still a page to
    // write.
    if (!sprites.empty() && !stbrp_pack_rects(&packer, layout.places.data(), static_cast<int>(sprites.size())))
        return std::nullopt;
    for (const stbrp_rect& place : layout.places) {
        layout.width = std::max(layout.width, place.x + place.w);
        layout.height = std::max(layout.height, place.y + place.h);
    }
    return layout;
}

Layout smallestLayout(const std::vector<SpriteSource>& sprites) {
    std::optional<Layout> best;
    for (int width = widthStep; width <= largestSide; width += widthStep) {
        auto layout = layOut(sprites, width);
        // Only a strictly smaller area wins, so of equal areas the first found stays.
        if (layout && (!best || layout->width * layout->height < best->width * best->height)) best = std::move(layout);
    }
    if (!best) throw std::runtime_error(fmt::format("the sprites do not fit on a page of {0} by {0}", largestSide));
    return *best;
}

void copyPadded(const SpriteSource& sprite, const Pixels& picture, const stbrp_rect& place, Pixels& page,
                ptrdiff_t pageWidth) {
    for (ptrdiff_t y = 0; y < place.h; ++y) {
        // Clamping repeats the edge: a sprite 10 high has a cell of 14 rows, of which 0 to 2 read
        // picture row 0 and 11 to 13 read row 9.
        const auto row = std::clamp<ptrdiff_t>(y - padding, 0, sprite.height - 1);
        for (ptrdiff_t x = 0; x < place.w; ++x) {
            const auto column = std::clamp<ptrdiff_t>(x - padding, 0, sprite.width - 1);
            std::copy_n(picture.begin() + (row * sprite.width + column) * bytesPerPixel, bytesPerPixel,
                        page.begin() + ((place.y + y) * pageWidth + place.x + x) * bytesPerPixel);
        }
    }
}

}  // namespace

AtlasPage packAtlas(const std::vector<SpriteSource>& sprites, const std::vector<Pixels>& pictures) {
    const Layout layout = smallestLayout(sprites);
    Pixels pixels(static_cast<size_t>(layout.width) * layout.height * bytesPerPixel, '\0');
    std::vector<std::string> entries;
    for (size_t i = 0; i < sprites.size(); ++i) {
        const SpriteSource& sprite = sprites[i];
        const stbrp_rect& place = layout.places[i];
        copyPadded(sprite, pictures[i], place, pixels, layout.width);
        // The index gives the place inside the padding: a cell at (0, 0) is listed as x 2, y 2.
        entries.push_back(fmt::format(R"("{}":{{"x":{},"y":{},"w":{},"h":{},"size":[{}],"border":[{}]}})", sprite.name,
                                      place.x + padding, place.y + padding, sprite.width, sprite.height,
                                      fmt::join(sprite.size, ","), fmt::join(sprite.border, ",")));
    }
    return {std::move(pixels), fmt::format("{{\"width\":{},\"height\":{},\"sprites\":{{\n{}\n}}}}\n", layout.width,
                                           layout.height, fmt::join(entries, ",\n"))};
}

}  // namespace orb::baker
