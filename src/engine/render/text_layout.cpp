/*
 * Breaks a UTF-8 text into lines and gives each visible character a pen position in a box. arrange
 * tries one size after another: breakLines wraps, measure gives the extent, and the first size
 * that fits is kept. Once the size reaches a floor, cutShort trims the lines instead. The helpers
 * work in multiples of the size, so arrange divides the room by the size and multiplies their
 * results back.
 */
#include "engine/render/text_layout.hpp"

#include <limits>

#include "engine/engine.hpp"
#include "engine/render/font.hpp"
#include "engine/utf8.hpp"

namespace orb {
namespace {

using Lines = std::vector<std::u32string>;

constexpr float unlimited = std::numeric_limits<float>::infinity();
constexpr float smallestShare = 0.55f;        // of the style's size
constexpr float baselineBelowMiddle = 0.37f;  // of the size
constexpr std::size_t longestText = 2000;     // more than any screen holds

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverFirst = U"，。、；：！？）》”…,.;:!?)% ";
    constexpr std::u32string_view neverLast = U"（《“(";
    if (neverFirst.find(after) != neverFirst.npos || neverLast.find(before) != neverLast.npos) return false;
    // A space before the gap allows a break, and so does a character above U+2000 on either side,
    // which lets Chinese text break without spaces. In "ab cd" the only break is before the c.
    return before == U' ' || before > 0x2000 || after > 0x2000;
}

// Widths here are in multiples of the size.
Lines breakLines(std::u32string_view codes, float width) {
    Font& font = engine().font();
    Lines lines(1);
    float used = 0;
    for (const char32_t code : codes) {
        if (code == U'\n') {
            lines.emplace_back();
            used = 0;
            continue;
        }
        lines.back() += code;
        used += font.advance(code);
        if (used <= width || lines.back().size() == 1) continue;

        std::u32string& line = lines.back();
        std::size_t cut = line.size() - 1;
        while (cut > 0 && !mayBreakBetween(line[cut - 1], line[cut])) --cut;
        // No break is allowed anywhere in the line, so it is split before the character that
        // overflowed.
        if (cut == 0) cut = line.size() - 1;
        std::u32string rest = line.substr(cut);
        line.erase(cut);
        used = font.width(rest);
        lines.push_back(std::move(rest));
    }
    return lines;
}

Vec2 measure(const Lines& lines, float lineHeight) {
    // Three lines at a line height of 1.3 are 1 + 2 * 1.3 = 3.6 high. breakLines returns at least
    // one line, so the subtraction cannot wrap round.
    Vec2 extent(0, 1 + static_cast<float>(lines.size() - 1) * lineHeight);
    for (const auto& line : lines) extent.x = std::max(extent.x, engine().font().width(line));
    return extent;
}

void cutShort(Lines& lines, Vec2 room, float lineHeight) {
    Font& font = engine().font();
    bool dropped = false;
    for (; lines.size() > 1 && measure(lines, lineHeight).y > room.y; dropped = true) lines.pop_back();
    for (auto& line : lines) {
        float width = font.width(line);
        if (width <= room.x && !(dropped && &line == &lines.back())) continue;
        for (; !line.empty() && width + font.advance(U'…') > room.x; line.pop_back())
            width -= font.advance(line.back());
        line += U'…';
    }
}

}  // namespace

void TextLayout::arrange(std::string_view text, const TextStyle& style, const Rect& box) {
    const std::u32string codes = decodeUtf8(text).substr(0, longestText);
    const Vec2 room(box.size().x > 0 ? box.size().x : unlimited, box.size().y > 0 ? box.size().y : unlimited);

    Lines lines;
    for (size = style.size;; size *= 0.95f) {
        lines = breakLines(codes, style.wrap ? room.x / size : unlimited);
        extent = measure(lines, style.lineHeight) * size;
        if (extent.x <= room.x + 0.01f && extent.y <= room.y) break;
        // From 28 the floor is 15.4, and the twelfth step, about 15.1, is the first at or under
        // it.
        if (size <= style.size * smallestShare) {
            cutShort(lines, room / size, style.lineHeight);
            extent = measure(lines, style.lineHeight) * size;
            break;
        }
    }

    Font& font = engine().font();
    const float across = static_cast<float>(style.align) / 2;
    const float down = static_cast<float>(style.valign) / 2;
    // Top, Middle and Bottom give 0, 0.5 and 1, the share of the spare height left above the text.
    // The first baseline lies 0.87 of the size below the text's top.
    Vec2 pen(0, box.max.y - (box.size().y - extent.y) * down - size * (0.5f + baselineBelowMiddle));
    glyphs.clear();
    for (const auto& line : lines) {
        pen.x = box.min.x + (box.size().x - font.width(line) * size) * across;
        for (const char32_t code : line) {
            if (code > U' ') glyphs.push_back({code, pen});
            pen.x += font.advance(code) * size;
        }
        pen.y -= size * style.lineHeight;
    }
}

}  // namespace orb
