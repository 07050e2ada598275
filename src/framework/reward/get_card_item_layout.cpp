/*
 * Builds the tile with its card face and its perk plate under one `Card` node, so that a single
 * clip player moves both. The two skeleton effects hang on the tile itself, beside the card, and
 * so don't shrink or fade with it.
 */
#include "framework/reward/get_card_item.hpp"

namespace orb {

void GetCardItem::build() {
    node().size = size;
    Node& card = node().addChild("Card");
    look::glow(card, "Glow", {}, size * 1.7f, look::gold.withAlpha(0.5f));
    perkPlate_ = &look::panel(card, "PerkPlate", {}, size, look::Panel::GoldTrim).node();
    look::glow(*perkPlate_, "Glow", {0, 24}, Vec2(210), look::lavender);
    perkIcon_ = &look::icon(*perkPlate_, "PerkIcon", "", {0, 24}, 140);
    const auto face = look::cardFace(card, "Icon", {}, size.x);
    Icon = face.picture;
    name_ = face.name;
    // Key times are fractions of the clip's length: the fade in `PopupClose` starts at 0.7 of 0.6
    // s, which is 0.42 s in.
    CardAnima = &card.add<ClipPlayer>(std::vector<Clip>{
        {"PopAnima",
         0.45f,
         {{Clip::ScaleX, {{0, 0}, {0.25f, 0.1f}, {1, 1, Ease::OutBack}}},
          {Clip::ScaleY, {{0, 0.5f}, {0.7f, 1, Ease::OutBack}}},
          {Clip::Rotation, {{0, -10}, {1, 0, Ease::OutBack}}}}},
        {"PopupClose",
         0.6f,
         {{Clip::Scale, {{0, 1}, {0.35f, 1.1f, Ease::OutQuad}, {1, 0, Ease::InBack}}},
          {Clip::Alpha, {{0.7f, 1}, {1, 0}}}}},
    });
    ShowSp = &SkeletonPlay::create(node(), "ShowSp", "effect/UI/Get/card_SkeletonData");
    GetSp = &SkeletonPlay::create(node(), "GetSp", "effect/UI/Get/card_SkeletonData");
    ShowSp->Play("");
}

}  // namespace orb
