/*
 * Builds the confirm dialog and sets the three widgets that awake and OnEnter use. The label
 * starts empty, as its words come with each opening.
 */
#include "framework/look/screens.hpp"
#include "framework/views/tips_page.hpp"

namespace orb {

void TipsPage::build() {
    const auto& dialog = look::dialog(node(), "Dialog", {.titleKey = "common_tip", .size = {580, 420}});
    CloseBtn = dialog.closeButton;
    DesLabel = &look::label(*dialog.body, "DesLabel", "", {0, 40}, look::wrapped(look::plain(30)), {490, 200});
    SureBtn = &look::button(*dialog.body, "SureBtn", "common_sure", {0, -130});
}

}  // namespace orb
