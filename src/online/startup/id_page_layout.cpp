/*
 * Builds the real-name form and, as a second dialog of the same size, the notice on how the
 * entries are used, and sets the pointers that awake wires up, so it has to run first.
 */
#include "framework/look/screens.hpp"
#include "online/startup/id_page.hpp"

namespace orb {

void IdPage::build() {
    constexpr Vec2 panelSize{620, 680};
    Node& form = *look::dialog(node(), "Form", {"id_title", panelSize, ""}).body;
    look::caption(form, "Why", "id_why", {0, 205}, look::wrapped(look::muted(26)), {520, 110});
    txtName = &look::textField(form, "txtName", "id_name", {0, 85}, {520, 80});
    txtId = &look::textField(form, "txtId", "id_number", {0, -15}, {520, 80});
    btnSure = &look::button(form, "btnSure", "id_submit", {0, -150}, {340, 96}, look::Tone::Green);

    // The link is a picture that becomes clickable through the Button added to its node.
    Node& link = look::picture(form, "btnXieyi", "ui/pill", {0, -262}, {380, 56}).node();
    look::caption(link, "Label", "id_noticeLink", {}, look::plain(24, look::ownBlue), {340, 40});
    btnXieyi = &link.add<Button>();

    auto& notice = look::dialog(node(), "tipObj", {"id_noticeTitle", panelSize, "btnClose"});
    look::caption(*notice.body, "Notice", "id_notice", {0, -20}, look::left(look::wrapped(look::plain())), {520, 540});
    btnClose = notice.closeButton;
    tipObj = &notice.node();
    // Hidden until btnXieyi is clicked.
    tipObj->setActive(false);
}

}  // namespace orb
