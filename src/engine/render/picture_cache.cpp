/*
 * Packs glyphs and sprite copies onto shelves of one square texture and remembers their places, so
 * a repeated request costs a lookup. Both kinds pass through `add`, which reserves room and queues
 * the pixels in `uploads_`; the texture itself is written elsewhere. A picture that finds no room
 * is remembered with an empty area until the cache is cleared.
 */
#include "engine/render/picture_cache.hpp"

#include <utility>

#include "engine/engine.hpp"
#include "engine/render/font.hpp"

namespace orb {
namespace {

constexpr int shelfStep = 8;

float outlineRadius(int pixelSize) {
    return 0.6f + 0.07f * static_cast<float>(pixelSize);
}

// Filtering reads one pixel past a picture's edge, so each gets a clear frame.
Bitmap framed(const Bitmap& bitmap) {
    Bitmap out{bitmap.width + 2, bitmap.height + 2};
    out.rgba.resize(std::size_t{4} * out.width * out.height);
    for (std::ptrdiff_t y = 0; y < bitmap.height; ++y) {
        std::copy_n(bitmap.rgba.begin() + y * bitmap.width * 4, bitmap.width * 4,
                    out.rgba.begin() + ((y + 1) * out.width + 1) * 4);
    }
    return out;
}

}  // namespace

const PictureCache::Glyph& PictureCache::glyph(char32_t code, int pixelSize) {
    // The size takes the low 16 bits of the key, so it must stay below 65536: code 0x41 at size 32
    // gives 0x410020.
    const auto [entry, isNew] = glyphs_.try_emplace(std::uint64_t{code} << 16 | static_cast<unsigned>(pixelSize));
    if (isNew) {
        const GlyphMask mask = engine().font().rasterize(code, pixelSize);
        entry->second = {add(mask, pixelSize), add(mask.thickened(outlineRadius(pixelSize)), pixelSize)};
    }
    return entry->second;
}

PictureCache::Glyph::Layer PictureCache::add(const GlyphMask& mask, int pixelSize) {
    Bitmap white{mask.width, mask.height, std::vector<std::uint8_t>(mask.coverage.size() * 4)};
    // Coverage goes into all four channels, which is white in premultiplied form.
    for (std::size_t i = 0; i < white.rgba.size(); ++i) white.rgba[i] = mask.coverage[i / 4];
    const PixelRect inner = add(white);
    if (inner.w == 0) return {};

    // The clear frame is drawn too, which keeps the edges smooth.
    const auto scale = static_cast<float>(pixelSize);
    // The mask's top is measured upwards from the baseline: top 22 and height 30 give a box from
    // -9 to 23 with the frame, before dividing by the size.
    return {{inner.x - 1, inner.y - 1, inner.w + 2, inner.h + 2},
            {Vec2(mask.left - 1, mask.top - mask.height - 1) / scale,
             Vec2(mask.left + mask.width + 1, mask.top + 1) / scale}};
}

PixelRect PictureCache::copyOf(const Sprite& sprite, bool gray) {
    const auto [entry, isNew] = copies_.try_emplace({&sprite, gray});
    if (isNew) {
        Bitmap bitmap = engine().sprites().readPixels(sprite);
        for (std::size_t i = 0; gray && i < bitmap.rgba.size(); i += 4) {
            std::uint8_t* pixel = &bitmap.rgba[i];
            // The weights add up to 256, so the shift divides by their sum and white stays 255. A
            // weighted mean cannot exceed the largest channel, so the grey stays within the alpha.
            std::fill_n(pixel, 3, static_cast<std::uint8_t>((77 * pixel[0] + 151 * pixel[1] + 28 * pixel[2]) >> 8));
        }
        entry->second = add(bitmap);
    }
    return entry->second;
}

PixelRect PictureCache::add(const Bitmap& bitmap) {
    const int width = bitmap.width + 2;
    // Rounding up lets pictures of similar height share a shelf: 20 rows plus the frame make 22,
    // which becomes 24.
    const int height = (bitmap.height + 2 + shelfStep - 1) / shelfStep * shelfStep;
    // Neither an empty picture nor one too large for the whole texture counts as overflow, since
    // clearing the cache would not help it.
    if (bitmap.rgba.empty() || width > side || height > side) return {};

    auto shelf =
        std::ranges::find_if(shelves_, [&](const Shelf& s) { return s.height == height && s.used + width <= side; });
    if (shelf == shelves_.end()) {
        const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
        if (y + height > side) {
            overflowed_ = true;
            return {};
        }
        shelf = shelves_.insert(shelves_.end(), {y, height, 0});
    }
    // The old end of the shelf becomes this picture's column, and the end moves on by its framed
    // width.
    const int x = std::exchange(shelf->used, shelf->used + width);
    uploads_.push_back({x, shelf->y, framed(bitmap)});
    return {x + 1, shelf->y + 1, bitmap.width, bitmap.height};
}

}  // namespace orb
