// An outlined text in its node's rectangle. It never spills over: given a width or a height, it wraps (if its style
// says so), shrinks and at last is cut short. On a node with no size it is as long as it needs, aligned at the origin.
#pragma once

#include "engine/render/text_layout.hpp"
#include "engine/ui/graphic.hpp"

namespace orb {

class Text : public Graphic {
public:
    explicit Text(std::string text = {}, const TextStyle& look = {}) : style(look), text_(std::move(text)) {}

    TextStyle style;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setNumber(long long number);

    // The room that the text takes up.
    Vec2 extent() { return layout().extent; }

    bool showsAnything() const override { return !text_.empty(); }
    void draw(Canvas& canvas) override;

private:
    const TextLayout& layout();

    std::string text_;
    TextLayout layout_;
    TextStyle laidOutStyle_;
    std::optional<Rect> laidOutBox_;
};

}  // namespace orb
