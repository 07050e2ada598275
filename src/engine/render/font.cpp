/*
 * Measures and rasterises characters with SDL_ttf and grows the masks into outlines. The face is
 * opened by the first call that needs it and then shared, being resized whenever measuring and
 * drawing alternate. Advances are taken at one fixed size and cached as fractions, so a width
 * scales to whatever size is drawn.
 */
#include "engine/render/font.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include <SDL_ttf.h>

namespace orb {
namespace {

constexpr int simplifiedChineseFace = 2;
constexpr int measuringSize = 200;

bool isIdeograph(char32_t code) {
    return code >= 0x4e00 && code <= 0x9fff;
}

// The shaded surface has one byte per pixel, running from 0 for background to 255 for glyph, so
// its bytes serve as coverage. Rows are found through the pitch, which may exceed the width.
GlyphMask crop(const SDL_Surface& line, int penX, int baselineY) {
    const auto row = [&](int y) {
        return static_cast<const std::uint8_t*>(line.pixels) + std::ptrdiff_t{y} * line.pitch;
    };
    const auto blank = [&](int y) {
        return std::all_of(row(y), row(y) + line.w, [](auto value) { return value == 0; });
    };
    int top = 0;
    int bottom = line.h;
    while (top < bottom && blank(top)) ++top;
    while (top < bottom && blank(bottom - 1)) --bottom;

    // With the baseline at row 30 and 8 blank rows trimmed, the mask's top is 22 above the
    // baseline. A wholly blank line ends with height 0 and no coverage.
    GlyphMask mask{line.w, bottom - top, -penX, baselineY - top};
    for (int y = top; y < bottom; ++y) mask.coverage.insert(mask.coverage.end(), row(y), row(y) + line.w);
    return mask;
}

}  // namespace

struct Font::Faces {
    Faces() {
        // Member initialisers have already run, so `size` holds the measuring size here and agrees
        // with the face that is opened.
        TTF_Init();
        face = TTF_OpenFontIndex(ORB_FONT, size, simplifiedChineseFace);
        if (!face) throw std::runtime_error(TTF_GetError());
        TTF_SetFontHinting(face, TTF_HINTING_NONE);
    }
    ~Faces() {
        TTF_CloseFont(face);
        TTF_Quit();
    }

    TTF_Font* at(int pixelSize) {
        if (size != pixelSize) TTF_SetFontSize(face, size = pixelSize);
        return face;
    }

    int size = measuringSize;
    TTF_Font* face = nullptr;
    std::unordered_map<char32_t, float> advances;
};

Font::Font() = default;
Font::~Font() = default;

Font::Faces& Font::faces() {
    if (!faces_) faces_ = std::make_unique<Faces>();
    return *faces_;
}

float Font::advance(char32_t code) {
    if (isIdeograph(code)) return 1;
    if (code < U' ') return 0;
    const auto [entry, isNew] = faces().advances.try_emplace(code);
    // If the metrics cannot be read, `pixels` stays 0 and that advance is cached like any other.
    if (isNew) {
        int pixels = 0;
        TTF_GlyphMetrics32(faces().at(measuringSize), code, nullptr, nullptr, nullptr, nullptr, &pixels);
        entry->second = static_cast<float>(pixels) / measuringSize;
    }
    return entry->second;
}

float Font::width(std::u32string_view codes) {
    float total = 0;
    for (const char32_t code : codes) total += advance(code);
    return total;
}

GlyphMask Font::rasterize(char32_t code, int pixelSize) {
    TTF_Font* face = faces().at(pixelSize);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> line(
        TTF_RenderGlyph32_Shaded(face, code, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!line) return {};
    int minX = 0;
    TTF_GlyphMetrics32(face, code, &minX, nullptr, nullptr, nullptr, nullptr);
    // A glyph that reaches left of the pen shifts the rendered line: with minX -3 the pen stands
    // at column 3, and the mask's left becomes -3.
    return crop(*line, std::max(0, -minX), TTF_FontAscent(face));
}

GlyphMask GlyphMask::thickened(float radius) const {
    const int margin = static_cast<int>(std::ceil(radius));
    GlyphMask thick{width + 2 * margin, height + 2 * margin, left - margin, top + margin};

    // Each pixel's distance to the glyph along its row, a partly covered pixel counting as partly away.
    constexpr float far = 1000;
    std::vector<float> alongRow(static_cast<std::size_t>(thick.width) * height, far);
    for (int y = 0; y < height; ++y) {
        float* row = &alongRow[static_cast<std::size_t>(y) * thick.width];
        for (int x = 0; x < width; ++x) {
            // Full coverage is distance 0, and coverage 51 is 0.8. Uncovered pixels keep `far`
            // until the sweeps reach them.
            if (const int covered = coverage[y * width + x]) row[x + margin] = 1 - static_cast<float>(covered) / 255;
        }
        // One sweep each way carries the distance to the nearest covered pixel on either side,
        // growing by 1 per step.
        for (int x = 1; x < thick.width; ++x) row[x] = std::min(row[x], row[x - 1] + 1);
        for (int x = thick.width - 1; x-- > 0;) row[x] = std::min(row[x], row[x + 1] + 1);
    }

    std::vector<float> squared(thick.width);
    thick.coverage.reserve(static_cast<std::size_t>(thick.width) * thick.height);
    for (int y = -margin; y < height + margin; ++y) {
        std::ranges::fill(squared, far);
        // Rows farther off than the margin are at least radius + 1 away and would add nothing.
        for (int from = std::max(0, y - margin); from <= std::min(height - 1, y + margin); ++from) {
            const float* row = &alongRow[static_cast<std::size_t>(from) * thick.width];
            const auto rise = static_cast<float>(std::abs(from - y));
            for (int x = 0; x < thick.width; ++x) {
                // Below 1 the glyph pixel is in this very column, so its uncovered fraction lies
                // along the vertical: 0.5 with a rise of 2 gives 2.5 squared, or 6.25. Otherwise
                // the two distances are at right angles.
                const float distance = row[x] < 1 ? (row[x] + rise) * (row[x] + rise) : row[x] * row[x] + rise * rise;
                squared[x] = std::min(squared[x], distance);
            }
        }
        for (const float distance : squared) {
            // Full up to the radius, then fading over one pixel: for radius 2, distance 2 gives
            // 255, 2.5 gives 127 and 3 gives 0.
            thick.coverage.push_back(
                static_cast<std::uint8_t>(255 * std::clamp(radius + 1 - std::sqrt(distance), 0.f, 1.f)));
        }
    }
    return thick;
}

}  // namespace orb
