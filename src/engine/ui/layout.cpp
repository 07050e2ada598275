/*
 * Computes places for the shown children of a node, and the node's own size if it has a
 * SizeFitter. arrange() works from the inside out: inner layouts first, then measure() and the
 * fit, then place() in the rectangle that results. The row, column and grid differ only in
 * measure() and place().
 */
#include "engine/ui/layout.hpp"

namespace orb {
namespace {

template <class Visit>
void forEachShown(const Node& parent, Visit visit) {
    for (const auto& child : parent.children()) {
        if (child->activeSelf()) visit(*child);
    }
}

int countShown(const Node& parent) {
    return static_cast<int>(std::ranges::count_if(parent.children(), &Node::activeSelf));
}

float lengthOf(const Node& parent, int axis, float spacing) {
    float length = 0;
    forEachShown(parent, [&](const Node& child) { length += child.size[axis] + spacing; });
    // Every child added a gap, so the last is taken off: 100 and 50 with a spacing of 10 make 160.
    // With no children the result is 0, not a negative gap.
    return std::max(0.f, length - spacing);
}

void centreAt(Node& child, Vec2 centre) {
    child.anchor.reset();
    // The child's rectangle is relative to its origin, so subtracting its centre works for any
    // pivot.
    child.position = centre - child.rect().centre();
}

}  // namespace

void Layout::arrange() {
    forEachShown(node(), [](const Node& child) {
        // Inner layouts go first because a fitted one changes its size, which this one is about to
        // read.
        if (auto* inner = child.get<Layout>(); inner && inner->enabled()) inner->arrange();
    });
    const Vec2 low(padding.left, padding.bottom);
    const Vec2 high(padding.right, padding.top);
    if (const auto* fitter = node().get<SizeFitter>(); fitter && fitter->enabled()) {
        const Vec2 needed = measure(node().size.x - low.x - high.x);
        for (const int axis : {0, 1}) {
            // A negative length is `undecided` and leaves that side as it was.
            if (needed[axis] >= 0) node().size[axis] = needed[axis] + low[axis] + high[axis];
        }
    }
    // The rectangle is read only now, since the fit may have changed it.
    place({node().rect().min + low, node().rect().max - high});
}

Vec2 RowLayout::measure(float) const {
    return {lengthOf(node(), 0, spacing), undecided};
}

void RowLayout::place(const Rect& inner) {
    // A row of 160 in a width of 200 starts 20 in when justify_ is 0.5. A row that is too long has
    // negative spare width and sticks out by the same rule.
    float x = inner.min.x + (inner.size().x - lengthOf(node(), 0, spacing)) * justify_;
    forEachShown(node(), [&](Node& child) {
        centreAt(child, {x + child.size.x / 2, inner.centre().y});
        x += child.size.x + spacing;
    });
}

Vec2 ColumnLayout::measure(float) const {
    return {undecided, lengthOf(node(), 1, spacing)};
}

void ColumnLayout::place(const Rect& inner) {
    float y = inner.max.y;
    forEachShown(node(), [&](Node& child) {
        centreAt(child, {inner.centre().x, y - child.size.y / 2});
        y -= child.size.y + spacing;
    });
}

int GridLayout::columns(float width) const {
    // n cells need only n - 1 gaps, hence the extra gap in the width: 320 with cells of 100 and
    // gaps of 10 gives 330.01 / 110, so 3. The 0.01 keeps rounding from losing a column that just
    // fits. At least 1, as callers divide by it.
    return std::max(1, static_cast<int>((width + spacing.x + 0.01f) / (cellSize.x + spacing.x)));
}

Vec2 GridLayout::measure(float width) const {
    const int across = columns(width);
    // Rounds up: 7 children, 3 across, make 3 rows.
    const int rows = (countShown(node()) + across - 1) / across;
    return {undecided, std::max(0.f, static_cast<float>(rows) * (cellSize.y + spacing.y) - spacing.y)};
}

void GridLayout::place(const Rect& inner) {
    const int across = columns(inner.size().x);
    const int total = countShown(node());
    const Vec2 step = cellSize + spacing;
    int index = 0;
    forEachShown(node(), [&](Node& child) {
        const int row = index / across;
        // The last row may be short: with 7 children, 3 across, row 2 is one cell wide.
        const float rowWidth = static_cast<float>(std::min(across, total - row * across)) * step.x - spacing.x;
        const Vec2 corner(centresRows ? inner.centre().x - rowWidth / 2 : inner.min.x, inner.max.y);
        child.size = cellSize;
        // Rows count downward while y grows upward, hence the -1.
        centreAt(child, corner + (Vec2(index % across, row) * step + cellSize / 2.f) * Vec2(1, -1));
        ++index;
    });
}

}  // namespace orb
