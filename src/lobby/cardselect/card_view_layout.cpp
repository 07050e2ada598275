/*
 * Builds the card screen's widgets once and stores pointers to those that the other methods fill
 * later. The page is laid out from the top down: title line, scrolling list, then a footer that
 * takes the rest of the height. The buying pop-up and the perk chooser are built last, over the
 * page, and both start switched off. Texts and icons that depend on the player stay empty here
 * until the refreshing methods run.
 */
#include <fmt/core.h>

#include "engine/ui/layout.hpp"
#include "framework/look/screens.hpp"
#include "lobby/cardselect/card_prices.hpp"
#include "lobby/cardselect/card_view.hpp"

namespace orb {

namespace {

// Height of the footer's upper edge, measured from the middle of the screen with y pointing up.
// The list ends and the footer begins here, so both move together when it changes.
constexpr float footerTop = -376;
constexpr float slotSide = 120;

// A round button that holds a perk's picture.
Image& perkHolder(Node& parent, std::string name, std::string iconName, Vec2 at) {
    // The picture's node also carries the button, and the icon is its child. The icon is what gets
    // returned, since its sprite changes; holderOf finds the button again.
    Node& holder = look::picture(parent, std::move(name), "ui/btn_round", at, Vec2(slotSide)).node();
    holder.add<Button>();
    return look::icon(holder, std::move(iconName), "", {0, 1}, 92);
}

Button& holderOf(const Image& icon) {
    // Works only for an icon made by perkHolder: it takes the direct parent and uses its Button
    // without a check.
    return *icon.node().parent()->get<Button>();
}

}  // namespace

void CardView::build() {
    btnClose = look::page(node(), "card_title", "btnClose").back;

    Node& purse = node().addChild("btnMoney", {236, look::titleLine}, {208, 64});
    btnMoney = &purse.add<Button>();
    txtMoney = &look::counter(purse, "txtMoney", "ui/icon_gold", {}, 208);
    txtMoney->node().position.x = 2;
    txtMoney->node().size.x = 104;
    look::icon(purse, "Plus", "ui/icon_plus", {82, 0}, 54);

    constexpr float listTop = look::pageTop + 12;
    // The centre lies halfway between the two edges and the height is their distance, so the list
    // fills the gap exactly.
    list_ = &look::scrollList(node(), "Pages", {0, (listTop + footerTop) / 2}, {screenWidth, listTop - footerTop});
    fitter_ = list_->content().get<SizeFitter>();
    pages = RowList<CardPage>(list_->content(), templateOf<CardPage>("CardPage"));
    noCards_ = &look::caption(node(), "NoCards", "card_none", {0, 80}, look::muted(30)).node();

    buildFooter();
    buildBuyPopUp();
    buildPerkChooser();
}

// What the selected card does, and under it the two perk slots.
void CardView::buildFooter() {
    // The lower screen edge is at -screenHeight / 2, so this is the distance from there up to
    // footerTop. A screen 1280 high would give 640 - 376 = 264, with the footer's centre at -376 -
    // 132 = -508.
    constexpr float height = footerTop + screenHeight / 2;
    Node& footer =
        look::picture(node(), "Footer", "ui/lobby_tab_bar", {0, footerTop - height / 2}, {screenWidth, height}).node();

    Node& about = look::panel(footer, "About", {0, 74}, {680, 88}, look::Panel::Sunken).node();
    cardTitle_ = &look::label(about, "CardTitle", "", {-254, 0}, look::wrapped(look::heading(25)), {144, 76});
    cardDescription_ =
        &look::label(about, "CardDes", "", {76, 0}, look::left(look::wrapped(look::plain(23))), {492, 76});

    Node& row = look::panel(footer, "Perks", {0, -52}, {680, 144}).node();
    look::caption(row, "Title", "perk_slots", {-300, 22}, look::left(look::title(34)));
    look::caption(row, "Hint", "perk_slots_hint", {-300, -24}, look::left(look::muted(22)));

    // Makes slot 1 or 2 with numbered node names. `perkId` stays 0 until freshPerkSkill reads the
    // equipped perks.
    const auto slot = [&](int number, float x) {
        Image& icon = perkHolder(row, fmt::format("perk{}Btn", number), fmt::format("perk_icon{}", number), {x, 3});
        Button& button = holderOf(icon);
        return PerkSlot{
            &button, &icon,
            look::badge(button.node(), fmt::format("numBg{}", number), {42, -38}, fmt::format("numTxt{}", number))};
    };
    leftSlot_ = slot(1, 104);
    rightSlot_ = slot(2, 250);
}

void CardView::buildBuyPopUp() {
    BuyRoot = &look::dialog(node(), "BuyRoot", {.titleKey = "card_buy_title", .size = {580, 660}});
    Node& body = *BuyRoot->body;

    constexpr Vec2 cardPlace{0, 84};
    look::glow(body, "Glow", cardPlace, {560, 480}, look::gold.withAlpha(0.5f));
    // Fans four card backs behind the face. The outer pair comes first so that the inner pair and
    // then the face lie over it. At 24 degrees a back moves by (-120, -28.8), at 12 degrees by
    // (-60, -7.2), so the outer cards sit farther out and lower.
    for (const float degrees : {24.f, -24.f, 12.f, -12.f}) {
        const Vec2 at = cardPlace + Vec2(-degrees * 5, -degrees * degrees / 20);
        look::picture(body, "Back", "card/back", at, {168, 252}).node().rotation = degrees;
    }
    CardIcon = look::cardFace(body, "CardIcon", cardPlace, 192);
    look::label(body, "Count", fmt::format("×{}", cardsInBundle), {142, -46}, look::plain(60));

    PriceLabel = &look::label(body, "PriceLabel", "", {0, -130}, look::plain(32), {500, 48});
    BuyBtn = &look::buttonWithIcon(body, "BuyBtn", "ui/icon_gold", "card_buy", {0, -234}, {280, 92});
    BuyRoot->setActive(false);
}

void CardView::buildPerkChooser() {
    perkObj = &node().addChild("perkObj", {}, screenSize);
    perkShadow = &look::shadow(*perkObj, "perkShadow");

    // A copy of the pressed slot, shown above the shadow. It is built at the centre, and
    // openPerkChooser moves it over the real slot; the pointer is its child and goes along.
    perk_iconSel = &perkHolder(*perkObj, "selPerk", "perk_iconSel", {});
    selPerk = &holderOf(*perk_iconSel);
    look::picture(selPerk->node(), "Pointer", "ui/perk_pointer", {0, 74});

    Node& panel = look::panel(*perkObj, "Chooser", {0, 10}, {688, 952}, look::Panel::GoldTrim).node();
    look::popUp(panel);
    look::caption(panel, "Title", "perk_choose", {0, 424}, look::title(36));
    Node& perkContent = look::scrollGrid(panel, "perkContent", {0, 48}, {628, 684}, PerkItem::size, Vec2(12)).content();
    perks = RowList<PerkItem>(perkContent, templateOf<PerkItem>("PerkItem"));

    Node& gift = look::panel(panel, "Gift", {0, -368}, {628, 136}).node();
    look::icon(gift, "Icon", "ui/ui_icon_box_perk", {-244, 3}, 104);
    look::caption(gift, "Title", "perk_gift", {-176, 24}, look::left(look::heading(30)));
    look::caption(gift, "Hint", "perk_gift_hint", {-176, -18}, look::left(look::muted(22)));
    // Has to stay a direct child of the gift panel, because initPerkItem hides the whole offer
    // through this button's parent.
    btnPerk = &look::buttonWithIcon(gift, "btnPerk", "ui/icon_gold", "", {194, 2}, {196, 80});
    // The button's own label serves as the price, which initPerkItem fills in.
    perkGiftPrice = &look::labelOf(*btnPerk);
    perkGiftPrice->node().setName("perkGiftPrice");
    perkObj->setActive(false);
}

}  // namespace orb
