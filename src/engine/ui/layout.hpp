// Places the shown children of its node by their sizes, every frame, starting from the node's top or left edge.
#pragma once

#include "engine/scene/component.hpp"

namespace orb {

struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class Layout : public Component {
public:
    Padding padding;

    // Runs by itself in the late update; call it to know the places or the fitted size sooner.
    void arrange();

protected:
    void lateUpdate() override { arrange(); }

    static constexpr float undecided = -1;

    // The size that the children need, without the padding; `undecided` for a side that is not the layout's to say.
    virtual Vec2 measure(float width) const = 0;
    virtual void place(const Rect& inner) = 0;
};

// Left to right, each in the middle of the height.
class RowLayout : public Layout {
public:
    // `justify` places the row in any spare width: 0 at the left, 0.5 centred, 1 at the right.
    explicit RowLayout(float gap = 0, float justify = 0.5f) : spacing(gap), justify_(justify) {}

    float spacing;

private:
    Vec2 measure(float width) const override;
    void place(const Rect& inner) override;

    float justify_;
};

// Top to bottom, each in the middle of the width.
class ColumnLayout : public Layout {
public:
    explicit ColumnLayout(float gap = 0) : spacing(gap) {}

    float spacing;

private:
    Vec2 measure(float width) const override;
    void place(const Rect& inner) override;
};

// Rows of equal cells, as many across as fit; each child is given the cell's size.
class GridLayout : public Layout {
public:
    explicit GridLayout(Vec2 cell = Vec2(100), Vec2 gap = Vec2(0)) : cellSize(cell), spacing(gap) {}

    Vec2 cellSize;
    Vec2 spacing;
    bool centresRows = false;

private:
    int columns(float width) const;
    Vec2 measure(float width) const override;
    void place(const Rect& inner) override;
};

// While enabled, the layout on its node sizes that node to the children: a row's width, a column's or grid's height.
class SizeFitter : public Component {};

}  // namespace orb
