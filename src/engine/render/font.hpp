// The game's one typeface. Measuring needs no display.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace orb {

// How much of each pixel a glyph covers, top row first.
struct GlyphMask {
    int width = 0, height = 0;
    int left = 0, top = 0;  // of the mask from the pen: rightwards and upwards
    std::vector<std::uint8_t> coverage;

    // The mask grown by `radius` pixels all round, for an outline.
    GlyphMask thickened(float radius) const;
};

class Font {
public:
    Font();
    ~Font();

    // As a fraction of the text's size.
    float advance(char32_t code);
    float width(std::u32string_view codes);

    GlyphMask rasterize(char32_t code, int pixelSize);

private:
    struct Faces;
    Faces& faces();

    std::unique_ptr<Faces> faces_;
};

}  // namespace orb
