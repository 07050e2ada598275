/*
 * Runs the card's countdown and reports true when it runs out, or false when the close button ends
 * it first.
 */
#include "app/advert_placeholder.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"

namespace orb {

void AdvertPlaceholder::awake() {
    AdvertClose->clicked.add(*this, [this] { end(false); });
}

void AdvertPlaceholder::update() {
    if (left_.tick()) return end(true);
    // With 0.5 of the 2 seconds left, the bar stands at 0.75.
    AdvertProgress->setValue(1 - left_.left() / duration);
}

void AdvertPlaceholder::end(bool watched) {
    ended_(watched);
    node().destroy();
}

}  // namespace orb
