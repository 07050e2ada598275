/*
 * Draws a text from a cached layout, arranged again only when the text, the style or the node's
 * rectangle has changed.
 */
#include "engine/ui/text.hpp"

#include "engine/render/canvas.hpp"

namespace orb {

void Text::setText(std::string_view text) {
    if (text_ == text) return;
    text_ = text;
    // An empty laidOutBox_ equals no rectangle, so the next layout() arranges the new text.
    laidOutBox_.reset();
}

void Text::setNumber(long long number) {
    setText(std::to_string(number));
}

const TextLayout& Text::layout() {
    if (const Rect box = node().rect(); laidOutBox_ != box || laidOutStyle_ != style) {
        layout_.arrange(text_, style, box);
        laidOutBox_ = box;
        laidOutStyle_ = style;
    }
    return layout_;
}

void Text::draw(Canvas& canvas) {
    canvas.text(layout(), style);
}

}  // namespace orb
