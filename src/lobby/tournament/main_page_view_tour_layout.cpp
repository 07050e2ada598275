/*
 * Builds the tab as a scrolling list under a heading, with a separate notice for when there is
 * nothing to offer.
 */
#include "framework/look/widgets.hpp"
#include "lobby/frame/scroll_view_layers.hpp"
#include "lobby/tournament/main_page_view_tour.hpp"

namespace orb {

void MainPageViewTour::build() {
    // Runs from the top edge of the tab bar to the top of the lobby page.
    const Rect area{{lobbyPageArea.min.x, tabBarTop}, lobbyPageArea.max};
    Content = &ScrollViewLayers::addTo(look::scrollList(node(), "Offers", area.centre(), area.size(), 12)).content();

    Node& heading = Content->addChild("Heading", {}, {680, 56});
    look::caption(heading, "Title", "cup_heading", {}, look::title(34), {380, 56});
    for (const float side : {-1.f, 1.f}) {
        look::picture(heading, "Laurel", "ui/cup_laurel", {side * 250, 0}).node().scale.x = side;
    }
    cupList = {*Content, CupItemPre};

    // Hangs on the page itself, so it stays put when the list scrolls.
    noOffers_ = &node().addChild("NoOffers");
    look::icon(*noOffers_, "Trophy", "ui/tour_2", {0, 110}, 200).node().alpha = 0.45f;
    look::caption(*noOffers_, "Words", "cup_no_offers", {0, -40}, look::muted(30));
    noOffers_->ignoresInput = true;
}

}  // namespace orb
