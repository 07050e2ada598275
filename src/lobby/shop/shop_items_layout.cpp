// The three kinds of tile on the shop's page.
#include "framework/reward/show_item.hpp"
#include "lobby/shop/shop_daily_item.hpp"
#include "lobby/shop/shop_daily_random_item.hpp"
#include "lobby/shop/shop_super_item.hpp"
#include "lobby/showcase.hpp"

namespace orb {
namespace {

constexpr Vec2 wideButton{220, 64};
constexpr float amountLine = -48;

// Makes an empty label for BindValue to fill, 32 below the tile's top edge and 14 in from each
// side. For a tile of 162 by 276 that is y 106 and a width of 134.
Text& tileName(Node& parent, std::string name, Vec2 tileSize, float textSize) {
    return look::label(parent, std::move(name), "", {0, tileSize.y / 2 - 32}, look::heading(textSize),
                       {tileSize.x - 28, 40});
}

}  // namespace

// Positions count from the tile's centre: the button at -97 is 60 high and ends at -127, 11 above
// the lower edge.
void ShopDailyItem::build() {
    look::tile(node(), "Tile", {}, size, look::Jewel::Blue);
    name_ = &tileName(node(), "Name", size, 22);
    look::glow(node(), "Glow", {0, 26}, Vec2(190), look::ownBlue.withAlpha(0.6f));
    // The member ShowItem hides the class of the same name here, so the type needs its orb::
    // prefix.
    ShowItem = &node().spawn<orb::ShowItem>("ShowItem", Vec2(0, 26), 116.f, false);
    txtNum = &look::label(node(), "txtNum", "", {0, -50}, look::plain(19), {size.x - 20, 28});
    BuyBtn = &look::buttonWithIcon(node(), "BuyBtn", "ui/icon_gold", "", {0, -97}, {140, 60});
    // The price is the button's own label, so BindValue writes straight onto the button.
    txtPrice = &look::labelOf(*BuyBtn);
    txtPrice->node().setName("txtPrice");
}

// Builds both faces of an offer on the same spot, TypeObj1 for one reward and TypeObj2 for three;
// bindRewards shows one and hides the other. The three buttons share a place as well, and
// bindButtons leaves one of them visible.
void ShopDailyRandomItem::build() {
    look::tile(node(), "Tile", {}, size, look::Jewel::Violet);
    constexpr Vec2 rewardsAt{0, 26};

    TypeObj1 = &node().addChild("TypeObj1");
    look::rays(*TypeObj1, "Rays", rewardsAt, 230);
    Item1 = &TypeObj1->spawn<ShowItem>("Item1", rewardsAt, 124.f, false);
    look::hover(Item1->Icon->node(), 3);
    T1Des = &tileName(*TypeObj1, "T1Des", size, 27);

    TypeObj2 = &node().addChild("TypeObj2");
    look::glow(*TypeObj2, "Glow", rewardsAt, {360, 200}, look::gold.withAlpha(0.45f));
    Node& pack = look::fittedRow(*TypeObj2, "T2Items", rewardsAt, size.x - 24, 5);
    for (auto& item : T2Items) item = &pack.spawn<ShowItem>("ShowItem", Vec2(0), 98.f);
    packName_ = &tileName(*TypeObj2, "PackName", size, 27);

    Times = &look::label(node(), "Times", "", {0, -50}, look::plain(20), {size.x - 40, 28});
    constexpr Vec2 buttonAt{0, -97};
    GoldBtn = &look::buttonWithIcon(node(), "GoldBtn", "ui/icon_gold", "", buttonAt, wideButton);
    GoldLabel = &look::labelOf(*GoldBtn);
    GoldLabel->node().setName("GoldLabel");
    PayBtn = &look::button(node(), "PayBtn", "", buttonAt, wideButton, look::Tone::Blue);
    ADBtn =
        &look::buttonWithIcon(node(), "ADBtn", "ui/icon_video", "shop_free", buttonAt, wideButton, look::Tone::Green);
    // The icon is found by the name that buttonWithIcon gave it, so the search has to come before
    // the renaming. bindButtons switches it apart from the rest of the button.
    ADObj = ADBtn->node().find("Icon");
    ADObj->setName("ADObj");
}

// Everything that is seen only in a sale hangs under SellObj, so one switch shows the strike, the
// larger amount and the seal. txtOrgin gets no style or size here, because showSale sets both for
// either state.
void ShopSuperItem::build() {
    look::tile(node(), "Tile", {}, size, look::Jewel::Amber);
    constexpr Vec2 heapAt{0, 38};
    look::rays(node(), "Rays", heapAt, 230);
    heap_ = &look::picture(node(), "Heap", "", heapAt, {190, 142});
    look::glints(node(), heapAt, 160);
    name_ = &tileName(node(), "Name", size, 27);

    look::picture(node(), "AmountPlate", "ui/pill", {0, amountLine}, {284, 52});
    look::icon(node(), "Coin", "ui/icon_gold", {-116, amountLine}, 42);
    txtOrgin = &look::label(node(), "txtOrgin", "", {0, amountLine});
    BuyBtn = &look::button(node(), "BuyBtn", "", {0, -110}, wideButton, look::Tone::Blue);
    txtPrice = &look::labelOf(*BuyBtn);
    txtPrice->node().setName("txtPrice");

    SellObj = &node().addChild("SellObj");
    // The strike is centred at -50, where showSale moves the usual amount during a sale.
    Image& strike = look::picture(*SellObj, "Strike", "ui/white", {-50, amountLine}, {72, 3});
    strike.color = Color::rgb(0xff5d73);
    strike.node().rotation = 10;
    txtReal = &look::label(*SellObj, "txtReal", "", {60, amountLine}, look::title(32), {130, 44});
    // Half the tile's size is its upper right corner; the seal sits 44 in from it and 48 down.
    Node& seal = look::picture(*SellObj, "Seal", "ui/sale_seal", size / 2.f - Vec2(44, 48)).node();
    seal.rotation = -14;
    look::caption(seal, "Label", "shop_sale_seal", {}, look::plain(22), {56, 32});
    look::pulse(seal);
}

// Places count from 0 and pictures from 1: place 0 takes shop_gold_1, and place 5 and all later
// ones share shop_gold_6.
void ShopSuperItem::showHeap(std::size_t place) {
    constexpr std::size_t heaps = 6;
    heap_->setSprite("ui/shop_gold_" + std::to_string(std::min(place + 1, heaps)));
}

// In a sale the usual amount steps aside, struck out, for the larger one.
void ShopSuperItem::showSale(bool onSale) {
    SellObj->setActive(onSale);
    // Each property is set for both states, so a tile that is bound again after a sale returns to
    // the large, plain amount. The narrower box of 80 in a sale leaves room for txtReal at 60.
    txtOrgin->style = onSale ? look::muted(22) : look::plain(32);
    txtOrgin->node().position.x = onSale ? -50 : 10;
    txtOrgin->node().size = {onSale ? 80 : 200, 44};
}

}  // namespace orb
