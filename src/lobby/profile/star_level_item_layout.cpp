/*
 * Builds one career level row, back to front, and keeps the parts that BindValue fills and
 * switches. The order of the children decides what the shade covers, so a part moved across it
 * becomes dimmed or bright.
 */
#include "framework/look/widgets.hpp"
#include "lobby/honour_light.hpp"
#include "lobby/profile/star_level_item.hpp"

namespace orb {

using namespace look;

void StarLevelItem::build() {
    Node& row = node();
    // 476 high, so that with the list's gap of 24 the rows start one pitch of 500 apart.
    row.size = {680, pitch - gap};
    panel(row, "Plate", {}, row.size, Panel::GoldTrim);

    const Vec2 pictureAt{0, 14};
    Image& circle = picture(row, "Circle", "other/fx_magic_circle", pictureAt, Vec2(330));
    circle.color = lavender.withAlpha(0.3f);
    light_ = &honourLight(row, pictureAt, 440);
    for (const float side : {-1.f, 1.f}) {
        // The left wing is the right one mirrored by a scale of -1.
        picture(row, "Wing", "ui/cup_wing", pictureAt + Vec2(side * 160, 14), Vec2(150)).node().scale.x = side;
    }
    SubBg = &icon(row, "SubBg", "", pictureAt, 210);
    Node& ribbon = picture(row, "Ribbon", "ui/ribbon", {0, -104}, {280, 72}).node();
    levelLabel_ = &label(ribbon, "Level", "", {0, 6}, title(28), {150, 40});

    // Dims what was added before it, the picture and ribbon included; the bar, star and words come
    // later and stay bright.
    Image& dim = picture(row, "Shadow", "ui/panel_dark", {0, 2}, row.size - Vec2(12, 16));
    dim.color.a = 0.62f;
    Shadow = &dim.node();

    const Bar stars = bar(row, "TopSlider", {16, 184}, {500, 36}, Tone::Amber, "SliderLabel");
    TopSlider = stars.slider;
    SliderLabel = stars.label;
    icon(row, "Star", "ui/icon_star", {-240, 186}, 66);

    const Vec2 wordsAt{0, -178}, wordsBox{600, 72};
    DesLabel = &label(row, "DesLabel", "", wordsAt, wrapped(plain(28)), wordsBox);
    // Holds the lock and its words so that they switch together. The words share the description's
    // place, and BindValue shows one or the other.
    LockObj = &row.addChild("LockObj");
    icon(*LockObj, "Lock", "ui/icon_lock", pictureAt, 110);
    lockLabel_ = &label(*LockObj, "Words", "", wordsAt, muted(28), wordsBox);
}

}  // namespace orb
