/*
 * Builds the card over a shadow and keeps the two widgets that the rest of the class drives, the
 * close button and the progress slider.
 */
#include "app/advert_placeholder.hpp"
#include "framework/look/screens.hpp"

namespace orb {

void AdvertPlaceholder::build() {
    look::shadow(node(), "Backdrop", 1);
    auto& dialog =
        look::dialog(node(), "Card", {.titleKey = "advert_title", .size = {620, 660}, .closeName = "AdvertClose"});
    Node& body = *dialog.body;
    // awake() adds its listener to this button, so it has to be set by then.
    AdvertClose = dialog.closeButton;

    look::picture(body, "Screen", "bg/advert_screen", {0, 110});
    look::caption(body, "Notice", "advert_notice", {0, -115}, look::wrapped(look::plain(28)), {540, 84});
    AdvertProgress = look::bar(body, "AdvertProgress", {0, -205}, {500, 32}, look::Tone::Green).slider;
    look::caption(body, "Warning", "advert_closeEarly", {0, -265}, look::muted(), {540, 40});
}

}  // namespace orb
