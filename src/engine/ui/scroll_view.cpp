/*
 * Moves a content node inside a clipping view. The content's position is the only record of the
 * offset; drags change it directly, while lateUpdate() applies the glide and the spring once the
 * finger is gone. Velocity is measured during the drag and carries over into the glide.
 */
#include "engine/ui/scroll_view.hpp"

#include <cmath>

#include "engine/timing/time.hpp"

namespace orb {
namespace {

constexpr float friction = 3;         // a glide loses 1 - 1/e of its speed in 1/friction seconds
constexpr float springRate = 14;      // the same for the distance past an end
constexpr float slowestGlide = 12;    // units a second
constexpr float pullResistance = 40;  // past an end by this much, the content follows the finger half as fast
constexpr float notchLength = 90;

}  // namespace

void ScrollView::build() {
    node().clipsChildren = true;
    content_ = &node().addChild("content", Vec2(0), node().size);
    // Pinned by its starting edge, so position 0 is offset 0 whatever length the content takes.
    content_->anchor = content_->pivot = axis_ == Axis::Vertical ? Vec2(0.5f, 1) : Vec2(0, 0.5f);
}

float ScrollView::offset() const {
    return axis_ == Axis::Vertical ? content_->position.y : -content_->position.x;
}

void ScrollView::place(float offset) {
    content_->position = axis_ == Axis::Vertical ? Vec2(0, offset) : Vec2(-offset, 0);
}

void ScrollView::setOffset(float offset) {
    velocity_ = 0;
    place(offset > 0 ? std::min(offset, maxOffset()) : 0);
}

float ScrollView::maxOffset() const {
    const Vec2 spare = content_->size - node().size;
    return std::max(0.f, axis_ == Axis::Vertical ? spare.y : spare.x);
}

float ScrollView::normalizedPosition() const {
    return maxOffset() > 0 ? offset() / maxOffset() : 0;
}

float ScrollView::overshoot() const {
    return offset() - std::clamp(offset(), 0.f, maxOffset());
}

void ScrollView::onDragBegin(const PointerEvent&) {
    dragging_ = true;
    velocity_ = 0;
}

void ScrollView::onDrag(const PointerEvent& event) {
    dragging_ = true;
    const float step = axis_ == Axis::Vertical ? event.delta.y : -event.delta.x;
    dragged_ += step;
    const float pulled = overshoot();
    place(offset() + step);
    if (!elastic) {
        place(offset() - overshoot());
    } else if (const float further = overshoot() - pulled; further * overshoot() > 0) {
        place(offset() - further + further * pullResistance / (pullResistance + std::abs(overshoot())));
    }
}

void ScrollView::onDragEnd(const PointerEvent&) {
    dragging_ = false;
}

void ScrollView::onWheel(float notches) {
    // A glide covers about its speed divided by friction, so multiplying by friction makes one
    // notch from rest travel nearly notchLength.
    if (usesWheel) velocity_ = velocity_ / 2 - notches * notchLength * friction;
}

void ScrollView::onDisable() {
    dragging_ = false;
    // Stops the glide and brings a content pulled past its end back inside.
    setOffset(offset());
}

void ScrollView::lateUpdate() {
    const float dt = Time::delta();
    // Sums all drag events since the last frame, and is emptied even when no time has passed.
    const float dragged = std::exchange(dragged_, 0);
    if (dt <= 0) return;
    if (dragging_) {
        // A running average, so one jerky frame does not set the glide; a finger that rests before
        // letting go brings the speed down.
        if (inertia) velocity_ = std::lerp(velocity_, dragged / dt, std::min(1.f, 20 * dt));
        return;
    }
    place(offset() + velocity_ * dt);
    const float past = overshoot();
    // The exponential makes the decay the same at any frame rate.
    velocity_ *= std::exp(-dt * (past == 0 ? friction : 2 * springRate));
    if (std::abs(velocity_) < slowestGlide) velocity_ = 0;
    // Within half a unit, or when not elastic, it lands exactly on the end, since the spring alone
    // would only approach it.
    if (past != 0)
        place(offset() - (elastic && std::abs(past) > 0.5f ? past * (1 - std::exp(-dt * springRate)) : past));
}

}  // namespace orb
