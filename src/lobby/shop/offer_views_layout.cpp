// The two pop-up offers and the dialog that they share.
#include "framework/look/screens.hpp"
#include "lobby/shop/first_view.hpp"
#include "lobby/shop/month_view.hpp"
#include "lobby/showcase.hpp"

namespace orb {
namespace {

constexpr float dialogWidth = 650;
constexpr float stageWidth = dialogWidth - 60;

}  // namespace

// The dialog's height follows its stage: a stage of 540 gives 126 + 540 + 232 = 898. The returned
// window is 14 smaller than the stage each way and clips its children, so rays wider than it end
// at its edges. This also sets the button and text pointers that awake and OnEnter use, so a
// derived build has to call it.
Node& OfferView::buildDialog(std::string titleKey, float stageHeight) {
    constexpr float above = 126, below = 232;
    const Vec2 size{dialogWidth, above + stageHeight + below};
    const auto& dialog = look::dialog(node(), "Dialog", {.titleKey = std::move(titleKey), .size = size});
    Node& body = *dialog.body;
    CloseBtn = dialog.closeButton;

    // Heights are measured from the centre: top - 88 lies 88 below the upper edge, and 92 - top
    // lies 92 above the lower one.
    const float top = size.y / 2;
    TopDes = &look::label(body, "TopDes", "", {0, top - 88}, look::wrapped(look::heading(30)), {stageWidth, 64});
    Node& stage =
        look::tile(body, "Stage", {0, top - above - stageHeight / 2}, {stageWidth, stageHeight}, look::Jewel::Violet);
    Node& window = stage.addChild("Window", {}, stage.size - Vec2(14));
    window.clipsChildren = true;
    BottomDes = &look::label(body, "BottomDes", "", {0, 190 - top}, look::wrapped(look::plain(26)), {stageWidth, 70});

    // The pulse runs on a node around the button and leaves the button's own transform alone.
    Node& beat = body.addChild("Beat", {0, 92 - top});
    look::pulse(beat, 0.04f);
    BuyBtn = &look::button(beat, "BuyBtn", "", {}, {340, 104});
    // The button is made without words; OnEnter writes the price into this label.
    BuyLabel = &look::labelOf(*BuyBtn);
    BuyLabel->node().setName("BuyLabel");
    return window;
}

void MonthView::build() {
    Node& stage = buildDialog("month_title", 540);
    // The rays, the card and the glints share this point, so they move together when it is
    // changed.
    constexpr Vec2 cardAt{0, 108};
    look::rays(stage, "Rays", cardAt, 700);
    Node& card = look::picture(stage, "Card", "ui/month_card", cardAt).node();
    card.rotation = 5;
    look::hover(card, 8);
    look::caption(card, "Name", "month_title", {78, 46}, look::title(42), {190, 60});
    look::caption(card, "Days", "month_days", {78, -12}, look::plain(30), {190, 44});
    look::glints(stage, cardAt, 400);

    CountDown = &look::counter(stage, "CountDown", "ui/icon_clock", {0, -62}, 400);
    // The row is given 590 - 40 = 550 of width, and the factory makes an icon for each reward that
    // needs one.
    ShowItems = {look::fittedRow(stage, "ShowItems", {0, -174}, stageWidth - 40, 26),
                 [](Node& row) -> ShowItem& { return row.spawn<ShowItem>("ShowItem", Vec2(0), 140.f); }};
}

void FirstView::build() {
    Node& stage = buildDialog("first_title", 440);
    look::rays(stage, "Rays", {}, 760);
    look::picture(stage, "Clouds", "ui/cloud_bank", {0, -170}, {620, 170});
    Node& hand = look::fittedRow(stage, "Cards", {0, 24}, stageWidth - 56, 4);
    // The hover moves the whole hand, while fan sets the lean and height of each face within it.
    look::hover(hand, 7);
    Cards = {hand, templateOf<OfferedCard>("Card")};
    look::glints(stage, {}, 520);
}

// The count plate is a child of the face, so it leans with it and vanishes when show hides the
// face for a reward that is no card. The icon is a sibling of the face and is touched by neither.
void OfferedCard::build() {
    constexpr float width = 180;
    node().size = {width, width * look::cardHeightPerWidth};
    face_ = look::cardFace(node(), "Face", {}, width);
    Node& plate = look::picture(face_.picture->node(), "CountPlate", "ui/pill", {0, -164}, {110, 52}).node();
    count_ = &look::label(plate, "Count", "", {}, look::title(30), {90, 42});
    other_ = &node().spawn<ShowItem>("ShowItem", Vec2(0), 160.f);
}

// The middle card stands upright and highest, at y 14. Side 1 gives a rotation of -9 and y -14,
// side -1 a rotation of 9 and the same y, because the square drops both ends alike.
void OfferedCard::fan(float side) {
    Node& face = face_.picture->node();
    face.rotation = -9 * side;
    face.position.y = 14 - 28 * side * side;
}

}  // namespace orb
