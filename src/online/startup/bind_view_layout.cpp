/*
 * Builds the binding dialog, with the reward offer above three entry rows and the confirm button,
 * and sets the widget pointers that awake and OnEnter use, so it has to run before them.
 */
#include "engine/skeleton/skeleton.hpp"
#include "framework/look/screens.hpp"
#include "framework/look/widgets.hpp"
#include "online/startup/bind_view.hpp"

namespace orb {

using namespace look;

void BindView::build() {
    Dialog& frame = dialog(node(), "Dialog", {.titleKey = "bind_title", .size = {620, 740}});
    Shadow = frame.shadow;
    closeButton_ = frame.closeButton;
    Node& body = *frame.body;

    Node& offer = panel(body, "Offer", {0, 222}, {540, 150}, Panel::Sunken).node();
    Node& light = offer.spawn<Skeleton>("Light", "effect/UI/Honour/light_SkeletonData").node();
    light.position = {-190, 0};
    light.scale = Vec2(0.65f);
    icon(offer, "Gold", "ui/ui_icon_gold", light.position, 120);
    caption(offer, "Heading", "bind_reward", {70, 38}, left(title(32)), {360, 44});
    caption(offer, "Words", "bind_why", {70, -24}, left(wrapped(muted(23))), {360, 72});

    // The name is moved into the field only after the icon's name was made from it; the other
    // order would leave the icon with an unspecified name.
    const auto field = [&](std::string name, std::string_view key, std::string_view sprite, float y, bool password) {
        icon(body, name + "Icon", sprite, {-240, y}, 54);
        return &textField(body, std::move(name), key, {36, y}, {468, 76}, password);
    };
    // The rows lie 98 apart: 78, -20, -118.
    AccountField = field("AccountField", "login_account", "ui/icon_profile", 78, false);
    PwdField = field("PwdField", "login_pwd", "ui/icon_lock", -20, true);
    Pwd2Field = field("Pwd2Field", "login_pwd2", "ui/icon_lock", -118, true);
    SureBtn = &button(body, "SureBtn", "bind_sure", {0, -256}, {300, 96}, Tone::Green);
}

}  // namespace orb
