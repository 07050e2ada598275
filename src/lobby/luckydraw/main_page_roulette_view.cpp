/*
 * Turns the second wheel while its spin runs. On the frame it comes to rest, and on that frame
 * alone, the mask is hidden and the main page refreshed.
 */
#include "lobby/luckydraw/main_page_roulette_view.hpp"

#include "engine/timing/time.hpp"
#include "engine/ui/button.hpp"
#include "framework/views/mask.hpp"
#include "framework/views/ui_manager.hpp"
#include "lobby/frame/main_page_controller.hpp"

namespace orb {

void MainPageRouletteView::awake() {
    UIBase::awake();
    closeButton_->clicked.add(*this, [] { UIManager::Instance()->CloseUI(); });
    goButton_->clicked.add(*this, [this] { StartRoulette(); });
}

void MainPageRouletteView::update() {
    if (!spin_.turning()) return;
    turnTable_->rotation = spin_.advance(Time::delta());
    if (spin_.turning()) return;
    Mask::Instance()->HideMask();
    MainPageController::Instance()->RefreshData();
}

}  // namespace orb
