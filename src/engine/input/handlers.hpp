// What a component derives from, beside Component, to be told of the pointer and the keyboard.
//
// The topmost thing under the pointer takes it: an image, or the rectangle of a node with a handler as long as that
// node shows anything. From there a press goes up to the nearest node with a PressHandler, and a drag to the nearest
// with a DragHandler; every enabled handler of that node is told. Texts and skeletons let the pointer through.
#pragma once

#include <string_view>

#include "engine/math.hpp"

namespace orb {

struct PointerEvent {
    Vec2 position{0};  // in world space
    Vec2 delta{0};     // since the last event of the drag
};

class PressHandler {
public:
    virtual void onPress(const PointerEvent&) {}
    // The press is over, however it ended: a drag handler that takes over ends it too.
    virtual void onRelease() {}
    // Released over the node that was pressed.
    virtual void onClick() {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    virtual void onDragBegin(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onDragEnd(const PointerEvent&) {}
    // Notches away from the player are positive.
    virtual void onWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Tab, Escape };

// For the one component that has the keyboard (`Input::focus`).
class TypingHandler {
public:
    virtual void onText(std::string_view text) = 0;
    // What an input method has gathered and not yet committed.
    virtual void onComposition(std::string_view text) = 0;
    virtual void onKey(Key key) = 0;

protected:
    ~TypingHandler() = default;
};

}  // namespace orb
