// The pointer and the keyboard. The window (or a test) feeds events in; each frame they are handed to the handlers of
// the scene, and the pointer's state can be read. The mouse is a touch, and only the first finger counts.
#pragma once

#include <variant>

#include "engine/input/handlers.hpp"
#include "engine/scene/component.hpp"

namespace orb {

struct PointerDown {
    Vec2 position;
};
struct PointerMove {
    Vec2 position;
};
struct PointerUp {
    Vec2 position;
};
struct WheelTurn {
    float notches;
};
struct TextTyped {
    std::string text;
};
struct TextComposed {
    std::string text;
};
using InputEvent = std::variant<PointerDown, PointerMove, PointerUp, WheelTurn, TextTyped, TextComposed, Key>;

class Input {
public:
    // A touch counts as moved once it is this far from the press; that frame reports the whole travel.
    static constexpr float moveThreshold = 12;
    static constexpr float axisPerUnit = 0.1f;

    void feed(InputEvent event) { queue_.push_back(std::move(event)); }

    Vec2 position() const { return position_; }
    // The last three are about this frame.
    bool released() const { return released_; }
    bool moved() const { return travel_ != Vec2(0); }
    Vec2 axes() const { return travel_ * axisPerUnit; }

    // The node that a press at the point would land on.
    Node* hit(Vec2 point) const;

    // Gives the keyboard to a component that is a TypingHandler, or to none. A press elsewhere takes it away.
    void focus(Component* component) { focused_ = component; }
    Component* focused() const;

private:
    friend class Engine;

    void dispatch();
    void handle(const PointerDown& event);
    void handle(const PointerMove& event);
    void handle(const PointerUp& event);
    void handle(const WheelTurn& event);
    void handle(const TextTyped& event);
    void handle(const TextComposed& event);
    void handle(Key key);
    void endPress();

    std::vector<InputEvent> queue_;
    Vec2 position_{0};
    Vec2 reported_{0};  // where the touch was at the press, or when it last counted as moved
    Vec2 travel_{0};
    bool touching_ = false;
    bool dragging_ = false;
    bool pressed_ = false;
    bool released_ = false;
    Handle<Node> pressTarget_;
    Handle<Node> dragTarget_;
    Handle<Component> focused_;
};

}  // namespace orb
