/*
 * Builds the night sky, the header of a page and the pop-up dialog. A closing dialog is marked by
 * `body->ignoresInput`: `close` sets it, plays the clip and schedules the hiding, and `onDisable`
 * clears it again, whichever way the dialog came to be hidden.
 */
#include "framework/look/screens.hpp"

#include "engine/skeleton/skeleton.hpp"
#include "engine/ui/backdrop.hpp"

namespace orb::look {
namespace {

constexpr const char* openingClip = "PopupOpen";
constexpr const char* closingClip = "PopupClose";

// `target` springs up and shrinks away while the player's own node fades.
std::vector<Clip> popupClips(const std::string& target) {
    return {
        {openingClip,
         0.32f,
         {{Clip::Scale, {{0, 0.7f}, {1, 1, Ease::OutBack}}, target}, {Clip::Alpha, {{0, 0}, {0.5f, 1}}}}},
        {closingClip,
         popupCloseTime,
         {{Clip::Scale, {{0, 1}, {0.5f, 0.6f, Ease::InBack}}, target}, {Clip::Alpha, {{0.2f, 1}, {0.5f, 0}}}}},
    };
}

}  // namespace

Node& nightSky(Node& parent) {
    Node& sky = parent.addChild("Sky", {}, screenSize).add<Backdrop>("bg/sky").node();
    sky.spawn<Skeleton>("Twinkle", "effect/UI/sky_SkeletonData");
    return sky;
}

Page page(Node& view, std::string titleKey, std::string backName) {
    nightSky(view);
    return {&iconButton(view, std::move(backName), "ui/btn_back", {-302, titleLine}, 80),
            &caption(view, "Title", std::move(titleKey), {0, titleLine}, title(), {260, 60})};
}

ClipPlayer& popUp(Node& node) {
    // With no target named, the scaling acts on the node itself, like the fade.
    return node.add<ClipPlayer>(popupClips(""), openingClip);
}

void Dialog::build() {
    const Vec2 size = options_.size;
    shadow = &look::shadow(node(), options_.shadowName);
    body = &panel(node(), "Body", {}, size, Panel::GoldTrim).node();
    // A panel 600 wide gets a ribbon of 450; from 610 on the ribbon stays at 460.
    const Vec2 ribbonSize{std::min(size.x - 150, 460.f), 96};
    Node& ribbon = picture(*body, "Ribbon", "ui/ribbon", {0, -4}, ribbonSize).node();
    ribbon.anchor = Vec2(0.5f, 1);
    title = &caption(ribbon, "Title", options_.titleKey, {0, 8}, look::title(36), {ribbonSize.x - 130, 56});
    if (!options_.closeName.empty()) {
        closeButton = &iconButton(*body, options_.closeName, "ui/btn_close", Vec2(-22), 72);
        closeButton->node().anchor = Vec2(1);
    }
    clips = &node().add<ClipPlayer>(popupClips(body->name()), openingClip);
}

void Dialog::open() {
    // Off and on again, so that a dialog already shown springs up afresh, and one still closing
    // has that closing ended by `onDisable` first.
    setActive(false);
    setActive(true);
}

void Dialog::close() {
    if (!running()) return setActive(false);
    // A second call during the closing would restart the clip and schedule another hiding.
    if (body->ignoresInput) return;
    body->ignoresInput = true;
    clips->play(closingClip);
    callAfter(popupCloseTime, [this] { setActive(false); });
}

void Dialog::onDismiss(const Object& owner, const std::function<void()>& dismissed) {
    shadow->clicked.add(owner, dismissed);
    if (closeButton) closeButton->clicked.add(owner, dismissed);
}

// Hidden while closing, by its view or by `open`: the closing ends here and must not catch the next opening.
void Dialog::onDisable() {
    if (!std::exchange(body->ignoresInput, false)) return;
    // Otherwise the hiding scheduled by `close` could strike after the dialog has been opened
    // again.
    cancelCalls();
    // When a parent was hidden, this node itself is still switched on and would reappear with the
    // parent.
    setActive(false);
}

Dialog& dialog(Node& parent, std::string name, Dialog::Options options) {
    return parent.addChild(std::move(name), {}, screenSize).add<Dialog>(std::move(options));
}

}  // namespace orb::look
