/*
 * Passes the drags of a list on to the pager and settles for each drag whether the list may move
 * too. The first onDrag notes the position, and Check compares it with the one a moment later.
 * Without a pager the drag handlers do nothing.
 */
#include "lobby/frame/scroll_view_layers.hpp"

#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/timing/time.hpp"
#include "engine/ui/scroll_view.hpp"
#include "lobby/frame/main_page_controller.hpp"

namespace orb {

ScrollView& ScrollViewLayers::addTo(ScrollView& list) {
    const auto* pager = MainPageController::Instance();
    list.node().add<ScrollViewLayers>(pager ? &pager->scrollView() : nullptr);
    return list;
}

void ScrollViewLayers::start() {
    list_ = node().get<ScrollView>();
    if (parentScrollView) parentView = parentScrollView->node().get<MainPageController>();
}

void ScrollViewLayers::onDragBegin(const PointerEvent& event) {
    if (!parentView) return;
    Log::info("A drag begins on {}", node().name());
    isCheckEnd = false;
    parentScrollView->onDragBegin(event);
    parentView->onDragBegin(event);
}

void ScrollViewLayers::onDrag(const PointerEvent& event) {
    if (!parentView) return;
    parentScrollView->onDrag(event);
    // One Check is started per drag; onDragBegin clears the flag.
    if (std::exchange(isCheckEnd, true)) return;
    oldPos = event.position;
    startRoutine(Check());
}

void ScrollViewLayers::onDragEnd(const PointerEvent& event) {
    if (!parentView) return;
    parentScrollView->onDragEnd(event);
    parentView->onDragEnd(event);
}

// The wheel only ever means up or down, so it frees a list that the last swipe left held.
void ScrollViewLayers::onWheel(float notches) {
    if (!list_ || list_->enabled()) return;
    list_->setEnabled(true);
    list_->onWheel(notches);
}

Routine ScrollViewLayers::Check() {
    // Waits for about one frame, so that there is some travel to measure.
    co_await seconds(Time::delta());
    const Vec2 travel = engine().input().position() - oldPos;
    // A travel of 12 across and 5 down disables the list, while equal amounts leave it to scroll.
    // The list keeps that state until the next Check or a turn of the wheel.
    const bool shouldSendEvent = std::abs(travel.x) > std::abs(travel.y);
    list_->setEnabled(!shouldSendEvent);
}

}  // namespace orb
