/*
 * Builds a dialog with an empty picture and fills it with the player's current head each time the
 * view is entered.
 */
#include "lobby/frame/head_view.hpp"

#include "framework/look/screens.hpp"
#include "framework/look/widgets.hpp"
#include "framework/views/ui_manager.hpp"
#include "lobby/frame/main_page_view.hpp"

namespace orb {

void HeadView::build() {
    auto& dialog =
        look::dialog(node(), "Dialog", {.titleKey = "head_title", .size = {480, 400}, .closeName = "btnClose"});
    picture_ = &look::head(*dialog.body, "Head", {0, -20}, 200);
    btnClose = dialog.closeButton;
    btnClose->clicked.add(*this, [this] { hideMe(); });
}

void HeadView::OnEnter(const Args&) {
    picture_->sprite = ownHeadSprite();
}

void HeadView::hideMe() {
    // Closes whichever view is on top, so this must be called while this one is.
    UIManager::Instance()->CloseTopUI();
}

}  // namespace orb
