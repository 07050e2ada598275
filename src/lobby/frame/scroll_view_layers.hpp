// Sits on a vertical list inside a lobby page and hands its swipes on to the pager. A sideways swipe holds the list
// still.
#pragma once

#include "engine/input/handlers.hpp"
#include "engine/scene/component.hpp"

namespace orb {

class MainPageController;
class ScrollView;

class ScrollViewLayers : public Component, public DragHandler {
public:
    // With no parent the list scrolls by itself.
    explicit ScrollViewLayers(ScrollView* parent) : parentScrollView(parent) {}

    // For a page's `build`: puts one on the list, with the lobby's pager as its parent.
    static ScrollView& addTo(ScrollView& list);

    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;
    void onWheel(float notches) override;

protected:
    void start() override;

private:
    Routine Check();

    ScrollView* parentScrollView;
    MainPageController* parentView = nullptr;
    ScrollView* list_ = nullptr;
    Vec2 oldPos{0};
    bool isCheckEnd = false;
};

}  // namespace orb
