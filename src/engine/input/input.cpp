/*
 * Turns queued window events into calls on the handlers in the scene, and into pointer state that
 * can be read each frame. `dispatch` takes events off the queue in order and passes each to the
 * `handle` overload for its type. A press looks for the topmost node under the pointer and
 * remembers the nearest nodes, going up from there, that take presses and drags; later moves and
 * the release go to those, wherever the pointer has got to. Text and keys go to the focused
 * component instead.
 */
#include "engine/input/input.hpp"

#include "engine/engine.hpp"
#include "engine/guard.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/graphic.hpp"

namespace orb {
namespace {

// Looks at this node alone. `topmost` and `showsAnything` come down from above, so they have
// already turned back at a hidden ancestor.
bool shown(const Node& node) {
    return node.activeSelf() && node.alpha * node.flourish.alpha > 0;
}

bool showsAnything(const Node& node) {
    if (!shown(node)) return false;
    if (const Graphic* graphic = node.graphic(); graphic && graphic->enabled() && graphic->showsAnything()) return true;
    return std::ranges::any_of(node.children(), [](const auto& child) { return showsAnything(*child); });
}

// A rotated node's bounds are larger than the node, so the point is also taken back into its own
// space. That test alone would not do: `undo` on a map flattened by a zero scale gives the inner
// origin for every point.
bool covers(const Node& node, Vec2 point) {
    const Rect bounds = node.worldRect();
    return !bounds.empty() && bounds.contains(point) && node.rect().contains(node.toWorld().undo(point));
}

// A node with a handler but no graphic that takes input still counts, provided that it or
// something below it is drawn.
bool takesInput(const Node& node) {
    if (const Graphic* graphic = node.graphic(); graphic && graphic->enabled() && graphic->takesInput()) return true;
    return (node.get<PressHandler>() || node.get<DragHandler>()) && showsAnything(node);
}

Node* topmost(Node& node, Vec2 point) {
    // Only a clipping node turns the point away for its whole subtree. The children of others may
    // reach outside the parent's rectangle, so the node's own cover is tested last.
    if (!shown(node) || node.ignoresInput || (node.clipsChildren && !covers(node, point))) return nullptr;
    // Backwards, because painting goes forwards: the last child lies on top, and children lie on
    // top of their parent.
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
        if (Node* found = topmost(**child, point)) return found;
    }
    return takesInput(node) && covers(node, point) ? &node : nullptr;
}

template <class Handler>
Node* nearestWith(Node* node) {
    while (node && !node->get<Handler>()) node = node->parent();
    return node;
}

template <class Handler, class... Params, class... Args>
void tell(Node* node, void (Handler::*event)(Params...), const Args&... args) {
    // An index and a fresh size each turn, because a handler may add components to the node while
    // the loop runs.
    for (std::size_t i = 0; node && i < node->components().size(); ++i) {
        Component& component = *node->components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.running()) guarded("an input handler", [&] { (handler->*event)(args...); });
    }
}

// With nothing focused the cast gives null and the input is dropped.
template <class Param, class Arg>
void type(Component* focused, void (TypingHandler::*event)(Param), const Arg& arg) {
    if (auto* handler = dynamic_cast<TypingHandler*>(focused))
        guarded("a key handler", [&] { (handler->*event)(arg); });
}

}  // namespace

Node* Input::hit(Vec2 point) const {
    return screenRect.contains(point) ? topmost(engine().scenes().stage(), point) : nullptr;
}

Component* Input::focused() const {
    return focused_ && focused_->running() ? focused_.get() : nullptr;
}

void Input::dispatch() {
    pressed_ = released_ = false;
    travel_ = Vec2(0);
    // Drops a component that has stopped running for good, so that it does not get the keyboard
    // back by merely running again.
    if (!focused()) focused_ = {};

    // Those who read the state once a frame must see a press, a move and a release one after the other, however
    // quick the flick, so what would hide one of them waits for the next frame.
    std::size_t taken = 0;
    for (; taken < queue_.size() && !released_; ++taken) {
        // A copy, because a handler may feed a new event and so move the queue's storage.
        const InputEvent event = queue_[taken];
        // With a press, a move of 20 units and a release queued, this frame takes the first two
        // and stops. The next one starts with both flags cleared, so the release passes.
        if (std::holds_alternative<PointerUp>(event) && (pressed_ || moved())) break;
        std::visit([this](const auto& e) { handle(e); }, event);
    }
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(taken));
}

void Input::handle(const PointerDown& event) {
    if (touching_) return;
    touching_ = pressed_ = true;
    dragging_ = false;
    position_ = reported_ = event.position;
    // Cleared before `onPress`, so that the pressed handler can take the focus for itself.
    focused_ = {};
    Node* node = hit(position_);
    // The two targets may differ, as with a button inside a list that scrolls.
    pressTarget_ = nearestWith<PressHandler>(node);
    dragTarget_ = nearestWith<DragHandler>(node);
    tell(pressTarget_.get(), &PressHandler::onPress, PointerEvent{position_});
}

void Input::handle(const PointerMove& event) {
    position_ = event.position;
    if (!touching_ || position_ == reported_) return;
    if (!dragging_) {
        // `reported_` stays at the press until the threshold is reached. From a press at x = 0, a
        // move to 5 does nothing; a move to 14 begins the drag at 0 and reports a delta of 14.
        // After that every change of position counts.
        if (glm::distance(position_, reported_) < moveThreshold) return;
        dragging_ = true;
        // Once a drag has a taker the press is over, and with its target gone no click can follow.
        // Without a taker the press lives on and may still click.
        if (dragTarget_) endPress();
        tell(dragTarget_.get(), &DragHandler::onDragBegin, PointerEvent{reported_});
    }
    const Vec2 delta = position_ - std::exchange(reported_, position_);
    travel_ += delta;
    tell(dragTarget_.get(), &DragHandler::onDrag, PointerEvent{position_, delta});
}

void Input::handle(const PointerUp& event) {
    if (!touching_) return;
    touching_ = false;
    released_ = true;
    position_ = event.position;
    Node* pressedNode = pressTarget_.get();
    // Decided before `endPress` empties the target. It is a click if the release lands on the same
    // press node, even on another child of it.
    const bool clicked = pressedNode && nearestWith<PressHandler>(hit(position_)) == pressedNode;
    endPress();
    if (clicked) tell(pressedNode, &PressHandler::onClick);
    // `dragging_` stays set after the release; the next press clears it.
    if (dragging_) tell(dragTarget_.get(), &DragHandler::onDragEnd, PointerEvent{position_});
}

// The target is emptied before the handlers run, so each press gets at most one `onRelease`.
void Input::endPress() {
    tell(std::exchange(pressTarget_, {}).get(), &PressHandler::onRelease);
}

void Input::handle(const WheelTurn& event) {
    tell(nearestWith<DragHandler>(hit(position_)), &DragHandler::onWheel, event.notches);
}

void Input::handle(const TextTyped& event) {
    type(focused(), &TypingHandler::onText, event.text);
}

void Input::handle(const TextComposed& event) {
    type(focused(), &TypingHandler::onComposition, event.text);
}

void Input::handle(Key key) {
    type(focused(), &TypingHandler::onKey, key);
}

}  // namespace orb
