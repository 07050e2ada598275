// Works the scene as a player does, through the real input path. A name is that of the first visible node so called;
// "a/b" is b somewhere under a. What cannot be done throws DriveError.
#pragma once

#include <stdexcept>

#include "engine/input/handlers.hpp"
#include "engine/scene/node.hpp"

namespace orb::drive {

struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Driver {
public:
    // `frame` steps one frame of 1/60 s.
    explicit Driver(std::function<void()> frame) : frame_(std::move(frame)) {}

    void wait(double seconds);
    void until(std::string_view name, double atMost = 30);
    void untilGone(std::string_view name, double atMost = 30);
    // `what` names the condition in the error.
    void untilTrue(std::string_view what, const std::function<bool()>& condition, double atMost = 30);

    // Fails if the node is hidden, off screen or covered.
    void tap(std::string_view name) { tap(get(name)); }
    void tap(const Node& node);
    void tapAt(Vec2 point);
    void drag(Vec2 from, Vec2 to);
    void type(std::string_view text);
    void key(Key key);

    Node* find(std::string_view name) const;
    Node& get(std::string_view name) const;
    bool visible(std::string_view name) const { return find(name) != nullptr; }
    // Of the node's own label, or of the first one under it.
    std::string text(std::string_view name) const;

    static bool isShown(const Node& node) { return node.activeInHierarchy() && node.alpha > 0; }

private:
    std::function<void()> frame_;
};

}  // namespace orb::drive
