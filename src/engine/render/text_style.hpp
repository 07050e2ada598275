// How a text looks and sits in its box.
#pragma once

#include <optional>

#include "engine/math.hpp"

namespace orb {

enum class Align { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 28;
    Color color;
    std::optional<Color> lowerColor;       // makes a gradient from `color` at the top of each line
    Color outline = Color::rgb(0x150f30);  // alpha 0 for none; its width follows the size
    Align align = Align::Centre;
    VAlign valign = VAlign::Middle;
    bool wrap = false;
    float lineHeight = 1.3f;  // times the size

    bool operator==(const TextStyle&) const = default;
};

}  // namespace orb
