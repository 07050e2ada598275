/*
 * Builds the tip hidden and deaf to input, and fits its plate to the words.
 */
#include "framework/look/widgets.hpp"
#include "framework/views/tips_view.hpp"

namespace orb {

void TipsView::build() {
    node().position = {0, 120};
    node().ignoresInput = true;
    Bg = &look::picture(node(), "Bg", "ui/tip_plate");
    TipsText = &look::label(node(), "TipsText", "", {}, look::wrapped(look::plain(30)), {580, 200});
    setVisible(false);
}

void TipsView::fitPlate() {
    const Vec2 words = TipsText->extent();
    // Adds a margin but keeps a least size: words of 200 by 36 would give 300 by 76, and get 320
    // by 84.
    Bg->node().size = {std::max(words.x + 100, 320.f), std::max(words.y + 40, 84.f)};
}

}  // namespace orb
