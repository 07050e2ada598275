/*
 * Finds visible nodes by name and feeds pointer, text and key events to the engine's input. Each
 * action steps frames through frame_, so its events have been through a frame when the call
 * returns. Waiting counts frames and not real time, and so does not depend on how fast they run.
 */
#include "drive/driver.hpp"

#include <fmt/format.h>

#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/text.hpp"

namespace orb::drive {
namespace {

constexpr int dragFrames = 8;

// Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s is 1 and 0.005 s is none.
long framesIn(double seconds) {
    return std::lround(seconds * 60);
}

// Depth first, a node before its children. For "a/b" a visible a without a b under it does not end
// the search, which goes on below it and then among its siblings.
Node* findUnder(const Node& parent, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const auto& child : parent.children()) {
        if (!Driver::isShown(*child)) continue;
        if (child->name() == path.substr(0, slash)) {
            if (slash == path.npos) return child.get();
            if (Node* found = findUnder(*child, path.substr(slash + 1))) return found;
        }
        if (Node* found = findUnder(*child, path)) return found;
    }
    return nullptr;
}

const Text* firstLabel(const Node& node) {
    if (const Text* own = node.get<Text>()) return own;
    for (const auto& child : node.children()) {
        if (const Text* inner = Driver::isShown(*child) ? firstLabel(*child) : nullptr) return inner;
    }
    return nullptr;
}

}  // namespace

void Driver::wait(double seconds) {
    for (long i = framesIn(seconds); i > 0; --i) frame_();
}

void Driver::untilTrue(std::string_view what, const std::function<bool()>& condition, double atMost) {
    // The condition is tested before the first frame and again after the last: 1 s allows 60
    // frames and 61 tests, and 0 s a single test.
    for (long left = framesIn(atMost); !condition(); --left) {
        if (left <= 0) throw DriveError(fmt::format("waited {} s in vain for {}", atMost, what));
        frame_();
    }
}

void Driver::until(std::string_view name, double atMost) {
    untilTrue(
        name, [&] { return visible(name); }, atMost);
}

void Driver::untilGone(std::string_view name, double atMost) {
    untilTrue(
        fmt::format("{} to go", name), [&] { return !visible(name); }, atMost);
}

Node* Driver::find(std::string_view name) const {
    return findUnder(engine().scenes().stage(), name);
}

Node& Driver::get(std::string_view name) const {
    Node* node = find(name);
    if (!node) throw DriveError(fmt::format("{} is not visible", name));
    return *node;
}

std::string Driver::text(std::string_view name) const {
    const Text* label = firstLabel(get(name));
    if (!label) throw DriveError(fmt::format("{} has no text", name));
    return label->text();
}

void Driver::tap(const Node& node) {
    // A pop-up that has only just opened is still transparent, as it is for the frame before a player sees it.
    const Handle<const Node> target = node;
    frame_();
    // The frame may have destroyed the node, so the handle must be tested before the node is
    // touched.
    if (!target || !isShown(node)) throw DriveError("the node to tap is not visible");

    const Vec2 centre = node.worldRect().centre();
    if (!screenRect.contains(centre)) throw DriveError(node.name() + " is off screen");
    const Node* hit = engine().input().hit(centre);
    if (!hit) throw DriveError(node.name() + " takes no input");
    // Lets a label or picture be tapped by way of the button it lies on, but only if it handles no
    // presses itself.
    const bool isItsButton = node.isWithin(*hit) && hit->get<PressHandler>() && !node.get<PressHandler>();
    if (!hit->isWithin(node) && !isItsButton) throw DriveError(node.name() + " is covered by " + hit->name());
    tapAt(centre);
}

// Down and up fall in separate frames. Nothing is checked here; that is left to the callers.
void Driver::tapAt(Vec2 point) {
    engine().input().feed(PointerDown{point});
    frame_();
    engine().input().feed(PointerUp{point});
    frame_();
}

void Driver::drag(Vec2 from, Vec2 to) {
    engine().input().feed(PointerDown{from});
    frame_();
    for (int i = 1; i <= dragFrames; ++i) {
        // From x = 0 to 80 the moves go to 10, 20 and so on up to 80. The cast matters, as
        // whole-number division would give 0 until the last step.
        engine().input().feed(PointerMove{from + (to - from) * (static_cast<float>(i) / dragFrames)});
        frame_();
    }
    engine().input().feed(PointerUp{to});
    frame_();
}

void Driver::type(std::string_view text) {
    // Checked first, so that text without a focused field is reported as an error.
    if (!engine().input().focused()) throw DriveError("no field has the keyboard");
    engine().input().feed(TextTyped{std::string(text)});
    frame_();
}

void Driver::key(Key key) {
    engine().input().feed(key);
    frame_();
}

}  // namespace orb::drive
