/*
 * Builds the second wheel from the shared parts. The disc itself is the turning node: the prizes
 * hang from it, while rim, hub, pointer and button belong to the axle and stay still.
 */
#include "framework/look/screens.hpp"
#include "framework/look/widgets.hpp"
#include "lobby/luckydraw/main_page_roulette_view.hpp"
#include "lobby/luckydraw/wheel_parts.hpp"

namespace orb {

void MainPageRouletteView::build() {
    closeButton_ = look::page(node(), "luckyDraw_title").back;
    Node& axle = node().addChild("Wheel", {0, 70});
    wheel::stand(axle);
    turnTable_ = &wheel::disc(axle, "TurnTable", sectors, wheel::purple);
    for (int i = 0; i < sectors; ++i) {
        // Even slots show a chest, odd ones a gift.
        look::icon(wheel::spoke(*turnTable_, "Slot", i, sectors), "Prize", i % 2 ? "ui/icon_gift" : "ui/icon_chest",
                   {0, 210}, 100);
    }
    wheel::frame(axle);
    wheel::pointer(axle, "Pointer");
    goButton_ = &look::button(axle, "GoBtn", "luckyDraw_go", {0, -510}, look::bigButton);
}

}  // namespace orb
