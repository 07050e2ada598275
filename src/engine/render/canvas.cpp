/*
 * Paints the node tree into a draw list of textured, coloured polygons. `paint` walks the stage
 * from back to front; for each node with something to show it sets `pen` and lets the graphic draw
 * itself through `sprite` and `text`, which both end in `quad`. There the shape is transformed,
 * cut to the current clip and added to the list. The pen, the clip and the list are shared state
 * of that walk, so the drawing calls rely on `paint` having set them up. A graphic that covers the
 * screen can have everything beneath it dropped, and skipped from then on.
 */
#include "engine/render/canvas.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/guard.hpp"
#include "engine/ui/graphic.hpp"

namespace orb {
namespace {

// A quad cut by the four sides of a rectangle has at most eight corners.
struct Polygon {
    std::array<Vertex, 8> corners;
    std::size_t count = 0;

    void add(const Vertex& corner) {
        // A corner too many, as rounding might produce, is dropped and not written past the array.
        if (count < corners.size()) corners[count++] = corner;
    }
};

// Position, colour and picture coordinates all move by the same share, so a cut shifts neither the
// picture nor the gradient.
Vertex between(const Vertex& a, const Vertex& b, float t) {
    Vertex v{a.position + (b.position - a.position) * t, {}, a.uv + (b.uv - a.uv) * t};
    for (std::size_t i = 0; i < v.color.size(); ++i)
        v.color[i] = static_cast<std::uint8_t>(std::lerp(a.color[i], b.color[i], t));
    return v;
}

// Keeps the side of the line `axis = edge` that `direction` points to. Masks are cut here and not by the graphics
// card, so that they do not break a batch.
Polygon cut(const Polygon& polygon, int axis, float edge, float direction) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vertex& a = polygon.corners[i];
        const Vertex& b = polygon.corners[(i + 1) % polygon.count];
        const float depthA = (a.position[axis] - edge) * direction;
        const float depthB = (b.position[axis] - edge) * direction;
        // A corner that lies on the line itself is kept.
        if (depthA >= 0) kept.add(a);
        // An edge that crosses the line adds the crossing point: with depths 3 and -1 it lies 3/4
        // of the way from a to b. The signs differ here, so the divisor is never zero.
        if ((depthA >= 0) != (depthB >= 0)) kept.add(between(a, b, depthA / (depthA - depthB)));
    }
    return kept;
}

std::array<std::uint8_t, 4> premultiply(Color color, const Canvas::Pen& pen) {
    color = color * pen.tint;
    if (pen.gray) color.r = color.g = color.b = color.brightness();
    // Written so that a negative alpha, or one that is not a number, gives 0.
    const float alpha = color.a > 0 ? std::min(color.a, 1.f) : 0;
    const auto byte = [alpha](float value) {
        // The half rounds to the nearest byte: white at alpha 0.5 gives 128.
        return static_cast<std::uint8_t>(std::clamp(value, 0.f, 1.f) * alpha * 255 + 0.5f);
    };
    // With premultiplied blending, an alpha of zero adds the colour to what lies below without
    // covering it.
    return {byte(color.r), byte(color.g), byte(color.b), byte(pen.additive ? 0 : 1)};
}

// Texture rows run downwards, so `min`, the lower left corner, has the larger v.
Rect uvOf(const PixelRect& pixels, Vec2 textureSize) {
    return {Vec2(pixels.x, pixels.y + pixels.h) / textureSize, Vec2(pixels.x + pixels.w, pixels.y) / textureSize};
}

// Four sizes to an octave: few enough to share glyphs, close enough to stay sharp.
int glyphPixelSize(float wanted) {
    // Rounds up to the next quarter octave, so glyphs are shrunk and not stretched: 20 wanted
    // gives 2^4.5, so 23. Below 8 and above 256 the size stays at the limit.
    return static_cast<int>(std::exp2(std::ceil(std::log2(std::clamp(wanted, 8.f, 256.f)) * 4) / 4) + 0.5f);
}

}  // namespace

void Canvas::paint(const Node& stage, float pixelsPerUnit, DrawList& list) {
    list_ = &list;
    pixelsPerUnit_ = pixelsPerUnit;
    // The last frame's cover is usually this frame's too. When it is not, or the cache fills up, it takes another pass.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Only between passes, together with the list, because quads already added refer to places
        // in the cache.
        if (cache_.overflowed()) cache_.clear();
        list.clear();
        // The last cover is where this pass starts to draw, and `cover_` is emptied so that it has
        // to be found afresh. The pointer is only compared here; the node behind it is not read.
        skipUntil_ = std::exchange(cover_, nullptr);
        const bool skips = skipUntil_ != nullptr;
        paintNode(stage, {}, 1);
        // If a pass that skipped met no cover, what it left out is missing, so the next pass draws
        // everything. After three passes the list stands as it is.
        if (!cache_.overflowed() && (cover_ || !skips)) break;
    }
}

void Canvas::hideAllBelow(const Node& cover) {
    // A cover counts only when it is opaque and when neither its bounds nor a mask around it
    // leaves part of the screen out.
    if (pen.tint.a < 1 || pen.transform.bounds(cover.rect()).overlap(clip_) != screenRect) return;
    // Throws away all that was drawn so far, so a cover must call this before it adds its own
    // quads.
    list_->clear();
    cover_ = &cover;
}

void Canvas::paintNode(const Node& node, const Transform& parent, float alpha) {
    // Alpha multiplies down the tree, so a hidden node hides everything below it and the walk can
    // turn back.
    alpha *= node.alpha * node.flourish.alpha;
    if (!node.activeSelf() || alpha <= 0) return;
    const Transform transform = parent * node.drawnTransform();
    // Lifted before the graphic is drawn, so that the cover itself appears. Until then only
    // graphics are skipped; the walk goes on, because the cover may lie deep in the tree.
    if (&node == skipUntil_) skipUntil_ = nullptr;
    if (Graphic* graphic = node.graphic(); graphic && !skipUntil_ && graphic->enabled() && graphic->showsAnything()) {
        pen = {transform, graphic->color.withAlpha(graphic->color.a * alpha), graphic->gray};
        guarded("drawing", [&] { graphic->draw(*this); });
    }

    const Rect outer = clip_;
    // Narrowed after the node's own graphic, which is therefore not cut by its own mask. Nested
    // masks overlap, and a rotated one clips by its upright bounds.
    if (node.clipsChildren) clip_ = outer.overlap(transform.bounds(node.rect()));
    if (!clip_.empty()) {
        for (const auto& child : node.children()) paintNode(*child, transform, alpha);
    }
    // Siblings that follow must not inherit this node's mask.
    clip_ = outer;
}

void Canvas::quad(int texture, const Rect& where, const Rect& uv, Color bottom, Color top) {
    const Rect bounds = pen.transform.bounds(where);
    const Rect shown = bounds.overlap(clip_);
    if (shown.empty() || where.empty()) return;

    const auto low = premultiply(bottom, pen);
    const auto high = top == bottom ? low : premultiply(top, pen);
    // Anticlockwise from the lower left. `cut` takes neighbours in the array to be joined by an
    // edge, so the order matters.
    Polygon polygon{{{{pen.transform(where.min), low, uv.min},
                      {pen.transform({where.max.x, where.min.y}), low, {uv.max.x, uv.min.y}},
                      {pen.transform(where.max), high, uv.max},
                      {pen.transform({where.min.x, where.max.y}), high, {uv.min.x, uv.max.y}}}},
                    4};
    for (const int axis : {0, 1}) {
        // Only the sides that stick out are cut; a quad wholly inside keeps its four corners.
        if (bounds.min[axis] < clip_.min[axis]) polygon = cut(polygon, axis, clip_.min[axis], 1);
        if (bounds.max[axis] > clip_.max[axis]) polygon = cut(polygon, axis, clip_.max[axis], -1);
    }
    // A rotated quad can miss the clip although its bounds touch it, and then too few corners are
    // left.
    if (polygon.count >= 3) list_->add(texture, {polygon.corners.data(), polygon.count}, shown);
}

void Canvas::spritePart(const Sprite& sprite, const Rect& where, const Rect& part) {
    int texture = static_cast<int>(sprite.atlas);
    Rect uv;
    // Gray pictures, and those that bring their own pixels, are drawn from a copy in the cache;
    // the rest come straight from their atlas page.
    if (pen.gray || !sprite.own.rgba.empty()) {
        const PixelRect copy = cache_.copyOf(sprite, pen.gray);
        if (copy.w == 0) return;
        texture = cacheTexture;
        uv = uvOf(copy, Vec2(PictureCache::side));
    } else {
        const Sprites::Page& page = engine().sprites().page(sprite.atlas);
        uv = uvOf(sprite.pixels, Vec2(page.width, page.height));
    }
    // `part` is in fractions of the picture. The empty colours are white, which leaves the pen's
    // tint as it is.
    quad(texture, where, {uv.at(part.min), uv.at(part.max)}, {}, {});
}

void Canvas::sprite(const Sprite& sprite, const Rect& where) {
    // Tested before `spritePart`, so that a sprite out of sight asks for no copy in the cache.
    if (pen.transform.bounds(where).overlap(clip_).empty()) return;
    if (sprite.border == std::array<float, 4>{}) return spritePart(sprite, where, {Vec2(0), Vec2(1)});

    // Where the borders do not fit they shrink together, so that round corners stay round.
    const Vec2 low(sprite.border[0], sprite.border[3]);
    const Vec2 high(sprite.border[2], sprite.border[1]);
    float share = 1;
    for (const int axis : {0, 1}) {
        // Borders of 30 and 30 in a width of 30 give a share of 0.5, so each side gets 15. The
        // middle column is then empty and `quad` drops it.
        if (const float both = low[axis] + high[axis]; both > 0) share = std::min(share, where.size()[axis] / both);
    }
    const Vec2 lines[] = {where.min, where.min + low * share, where.max - high * share, where.max};
    // The picture is divided at its full borders whatever the share, so corners are scaled down
    // and not cropped.
    const Vec2 parts[] = {Vec2(0), low / sprite.size, 1.f - high / sprite.size, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            spritePart(sprite, {{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}},
                       {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}});
        }
    }
}

void Canvas::text(const TextLayout& layout, const TextStyle& style) {
    // The pen's scale is left out, so a node that grows or shrinks goes on using the same glyphs.
    const int pixelSize = glyphPixelSize(layout.size * pixelsPerUnit_);
    const auto drawLayer = [&](PictureCache::Glyph::Layer PictureCache::Glyph::*which, Color lower, Color upper) {
        const auto shade = [&](float height) {
            // Heights are in shares of the text size: at 0 and below the lower colour holds, at
            // 0.8 and above the upper one, and 0.4 is halfway.
            const float t = std::clamp(height / 0.8f, 0.f, 1.f);
            return Color{std::lerp(lower.r, upper.r, t), std::lerp(lower.g, upper.g, t), std::lerp(lower.b, upper.b, t),
                         upper.a};
        };
        for (const auto& [code, origin] : layout.glyphs) {
            // Glyphs that are scrolled out of sight are never made.
            const Rect reach{origin - 0.4f * layout.size, origin + 1.3f * layout.size};
            if (pen.transform.bounds(reach).overlap(clip_).empty()) continue;
            const auto& [pixels, box] = cache_.glyph(code, pixelSize).*which;
            quad(cacheTexture, {origin + box.min * layout.size, origin + box.max * layout.size},
                 uvOf(pixels, Vec2(PictureCache::side)), shade(box.min.y), shade(box.max.y));
        }
    };
    // All outlines go down before any fill, so that no outline covers the letter next to it.
    if (style.outline.a > 0) {
        // The outline fades along with the text.
        const Color outline = style.outline.withAlpha(style.outline.a * style.color.a);
        drawLayer(&PictureCache::Glyph::outline, outline, outline);
    }
    // Without a lower colour both ends are the same and the fill is flat.
    drawLayer(&PictureCache::Glyph::fill, style.lowerColor.value_or(style.color), style.color);
}

}  // namespace orb
