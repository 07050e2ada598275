/*
 * Builds one record card, with an icon and laurels above a number and its caption, and later
 * replaces the number.
 */
#include "lobby/profile/record_item.hpp"

#include <fmt/format.h>

#include "framework/look/widgets.hpp"

namespace orb {

void RecordItem::build() {
    look::panel(node(), "Plate", {}, size);
    look::glow(node(), "Glow", {0, 50}, Vec2(220), look::lavender.withAlpha(0.5f));
    look::icon(node(), "Icon", sprite_, {0, 52}, 104);
    // The side serves as position and as scale: the laurel at -104 is scaled by -1 and so mirrors
    // the one at 104.
    for (const float side : {-1.f, 1.f}) {
        look::picture(node(), "Laurel", "ui/cup_laurel", {side * 104, 40}, {84, 38}).node().scale.x = side;
    }
    txtScore = &look::label(node(), "txtScore", "-", {0, -32}, look::title(46), {290, 60});
    txtDesc = &look::caption(node(), "txtDesc", fmt::format("detail_achieve_{}", number_), {0, -82}, look::muted(),
                             {290, 36});
}

void RecordItem::BindValue(int count) {
    // Prints up to seven significant digits: 1234567 appears in full, but 12345678 becomes
    // 1.234568E+07.
    txtScore->setText(fmt::format("{:.7G}", static_cast<float>(count)));
}

}  // namespace orb
