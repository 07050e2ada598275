// A text broken into lines and placed in a box.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/text_style.hpp"

namespace orb {

struct TextLayout {
    struct Glyph {
        char32_t code;
        Vec2 pen;  // on the baseline
    };

    std::vector<Glyph> glyphs;
    float size = 0;  // the style's, or less if the text had to shrink
    Vec2 extent{0};

    // A side of the box that is 0 sets no limit. A text too large for the others shrinks, and if it would become
    // unreadable it is cut short with an ellipsis instead.
    void arrange(std::string_view text, const TextStyle& style, const Rect& box);
};

}  // namespace orb
