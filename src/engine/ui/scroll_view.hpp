// Shows a larger content node through its own node's rectangle, along one axis: by drag, inertia and wheel. Give the
// content its length, by hand or with a layout and a SizeFitter. The drag handlers are public so that another
// component can hand a gesture on.
#pragma once

#include "engine/input/handlers.hpp"
#include "engine/scene/component.hpp"

namespace orb {

class ScrollView : public Component, public DragHandler {
public:
    enum class Axis { Horizontal, Vertical };

    explicit ScrollView(Axis axis = Axis::Vertical) : axis_(axis) {}

    bool inertia = true;
    bool elastic = true;  // may be pulled past its ends, and springs back
    bool usesWheel = true;

    // Starts as large as the view. Its origin is the middle of its top edge (vertical) or left edge (horizontal).
    Node& content() const { return *content_; }

    // How far the content is scrolled from its top or left end. Setting it stops any motion and keeps within the ends.
    float offset() const;
    void setOffset(float offset);
    float maxOffset() const;

    // The offset as a fraction of the largest: 0 at the top or left, 1 at the bottom or right.
    float normalizedPosition() const;
    void setNormalizedPosition(float fraction) { setOffset(fraction * maxOffset()); }

    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;
    void onWheel(float notches) override;

protected:
    void build() override;
    void onDisable() override;
    void lateUpdate() override;

private:
    void place(float offset);
    float overshoot() const;

    Axis axis_;
    Node* content_ = nullptr;
    bool dragging_ = false;
    float velocity_ = 0;
    float dragged_ = 0;  // in this frame
};

}  // namespace orb
