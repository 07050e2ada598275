// What graphics draw on. It turns a node tree into a draw list, and knows nothing of the window.
#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/render/picture_cache.hpp"
#include "engine/render/text_layout.hpp"

namespace orb {

class Node;

class Canvas {
public:
    // How the next things are drawn. It is set for each graphic, which may change it as it goes.
    struct Pen {
        Transform transform;
        Color tint;
        bool gray = false;
        bool additive = false;
    };
    Pen pen;

    // Glyphs are made for `pixelsPerUnit`, so text is sharp at any window size.
    void paint(const Node& stage, float pixelsPerUnit, DrawList& list);

    // The whole sprite, as a nine-slice if it has a border.
    void sprite(const Sprite& sprite, const Rect& where);
    // `part` is in fractions of the sprite, from its lower left corner.
    void spritePart(const Sprite& sprite, const Rect& where, const Rect& part);
    void text(const TextLayout& layout, const TextStyle& style);

    // For a graphic that is about to fill the screen with solid colour: what lies under it need not be drawn.
    void hideAllBelow(const Node& cover);

    PictureCache& cache() { return cache_; }

private:
    void paintNode(const Node& node, const Transform& parent, float alpha);
    void quad(int texture, const Rect& where, const Rect& uv, Color bottom, Color top);

    PictureCache cache_;
    DrawList* list_ = nullptr;
    float pixelsPerUnit_ = 1;
    Rect clip_ = screenRect;
    // Only compared, never followed.
    const Node* cover_ = nullptr;
    const Node* skipUntil_ = nullptr;
};

}  // namespace orb
