// The one texture that is filled at run time: glyphs, grey copies of sprites and downloaded pictures.
#pragma once

#include <unordered_map>

#include "engine/render/sprites.hpp"

namespace orb {

struct GlyphMask;

class PictureCache {
public:
    static constexpr int side = 2048;

    struct Glyph {
        struct Layer {
            PixelRect pixels;
            Rect box;  // from the pen, in multiples of the text's size
        };
        Layer fill, outline;
    };

    struct Upload {
        int x, y;
        Bitmap bitmap;
    };

    const Glyph& glyph(char32_t code, int pixelSize);
    PixelRect copyOf(const Sprite& sprite, bool gray);

    // What has been added since the texture was last brought up to date.
    std::vector<Upload>& uploads() { return uploads_; }

    // Something found no room. Clear the cache and draw the frame again.
    bool overflowed() const { return overflowed_; }
    void clear() { *this = {}; }

private:
    struct Shelf {
        int y, height, used;
    };

    PixelRect add(const Bitmap& bitmap);
    Glyph::Layer add(const GlyphMask& mask, int pixelSize);

    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::map<std::pair<const Sprite*, bool>, PixelRect> copies_;
    std::vector<Shelf> shelves_;
    std::vector<Upload> uploads_;
    bool overflowed_ = false;
};

}  // namespace orb
