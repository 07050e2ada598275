/*
 * Builds the tile: a card face that takes the selecting tap, and under it a play and a buy button
 * in the same place, between which `CheckStatus` chooses. The buy button holds both a price and a
 * countdown, and the same method shows at most one of them.
 */
#include "framework/visual/skeleton_play.hpp"
#include "lobby/cardselect/card_item.hpp"

namespace orb {

namespace {

constexpr float cardWidth = 152;
constexpr float previewWidth = 180;  // as the preview skeletons are drawn
constexpr Vec2 cardSize{cardWidth, cardWidth* look::cardHeightPerWidth};
constexpr Vec2 buttonPlace{0, -124};
constexpr Vec2 buttonSize{164, 62};

}  // namespace

void CardItem::build() {
    node().size = size;
    node().pivot.y = 0.47f;

    Node& face = node().addChild("SelBtn", {0, 54}, cardSize);
    SelBtn = &face.add<Button>();
    SelBtn->pressedScale = 0.97f;
    SelectObj = &look::picture(face, "SelectObj", "ui/card_selected", {}, cardSize + Vec2(48)).node();
    // The frame reaches 24 past the card on every side, and without this it could catch taps
    // itself.
    SelectObj->ignoresInput = true;
    CardSp = &look::picture(face, "CardSp", "", {}, cardSize);
    ani = &SkeletonPlay::create(face, "ani");
    // Shrinks the preview to the card's width: 152 / 180 is about 0.84.
    ani->node().scale = Vec2(cardWidth / previewWidth);
    nameTxt = &look::label(face, "nameTxt", "", {0, -84}, look::plain(22), {100, 28});

    PlayBtn = &look::button(node(), "PlayBtn", "card_play", buttonPlace, buttonSize, look::Tone::Green);
    BuyBtn = &look::button(node(), "BuyBtn", "", buttonPlace, buttonSize);
    const auto tag = [&](const std::string& name, std::string_view sprite) {
        Node& holder = BuyBtn->node().addChild(name + "Obj", {0, 4});
        look::icon(holder, "Icon", sprite, {-46, 0}, 40);
        return &look::label(holder, name + "Label", "", {20, 0}, look::plain(27), {92, 40});
    };
    GoldLabel = tag("Gold", "ui/icon_gold");
    GoldObj = GoldLabel->node().parent();
    CDLabel = tag("CD", "ui/icon_clock");
    CDObj = CDLabel->node().parent();

    // This and the badge hang on the tile, not the face, so the selection tween does not scale
    // them; `FreshCard` places them.
    AddBtn = &look::iconButton(node(), "AddBtn", "ui/icon_plus", {}, 52);
    const auto badge = look::badge(node(), "numBg", {}, "numTxt");
    numBg = badge.node;
    numTxt = badge.label;
}

}  // namespace orb
