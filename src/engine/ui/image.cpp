/*
 * Draws one sprite into the node's rectangle by narrowing that rectangle in steps: aspect first,
 * then scroll or fill. Scrolling returns before the fill is looked at.
 */
#include "engine/ui/image.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/render/canvas.hpp"

namespace orb {

void Image::build() {
    Graphic::build();
    if (node().size == Vec2(0)) setNativeSize();
}

void Image::setSprite(std::string_view path) {
    sprite = engine().sprites().get(path);
}

void Image::setNativeSize() {
    if (sprite) node().size = sprite->size;
}

void Image::draw(Canvas& canvas) {
    // Written this way round so that a fill that is not a number also draws nothing.
    if (!(fillAmount > 0)) return;
    canvas.pen.additive = additive;
    Rect box = node().rect();
    if (keepsAspect) {
        const Vec2 fit = box.size() / sprite->size;
        box = Rect::around(box.centre(), sprite->size * std::min(fit.x, fit.y));
    }

    // The picture is drawn in two pieces that meet at 1 - shift. A scroll of 1.25 gives 0.25: the
    // sprite from 0.25 on covers the left three quarters, its first quarter the rest.
    if (const float shift = scroll - std::floor(scroll); shift > 0) {
        canvas.spritePart(*sprite, {box.min, box.at({1 - shift, 1})}, {{shift, 0}, {1, 1}});
        canvas.spritePart(*sprite, {box.at({1 - shift, 0}), box.max}, {{0, 0}, {shift, 1}});
        return;
    }
    if (fillAmount >= 1) return canvas.sprite(*sprite, box);

    Rect part{Vec2(0), Vec2(1)};
    switch (fill) {
        case Fill::FromLeft: part.max.x = fillAmount; break;
        case Fill::FromRight: part.min.x = 1 - fillAmount; break;
        case Fill::FromBottom: part.max.y = fillAmount; break;
        case Fill::FromTop: part.min.y = 1 - fillAmount; break;
    }
    const Rect filled{box.at(part.min), box.at(part.max)};
    // All borders zero means a plain sprite, cut to `part`.
    if (sprite->border == std::array<float, 4>{}) {
        canvas.spritePart(*sprite, filled, part);
    } else {
        canvas.sprite(*sprite, filled);
    }
}

}  // namespace orb
