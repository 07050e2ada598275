/*
 * Builds the shop page as one scrolling column: the stall with the gold goods, the offers, then
 * the sale banner and the products. The order of the calls is the order on the page. Each group
 * pairs a grid with a template for its tiles, and the page's fill methods make the tiles from the
 * tables later.
 */
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"
#include "lobby/frame/scroll_view_layers.hpp"
#include "lobby/shop/main_page_shop_view.hpp"
#include "lobby/showcase.hpp"

namespace orb {
namespace {

constexpr float shelfWidth = 684;

Node& grid(Node& parent, std::string name, Vec2 cell, Vec2 gap, Vec2 at = {}) {
    // The height of 0 is only a start, since the number of tiles is not known until the tables are
    // read.
    Node& node = parent.addChild(std::move(name), at, {shelfWidth, 0});
    node.add<GridLayout>(cell, gap).centresRows = true;
    node.add<SizeFitter>();
    return node;
}

// A market stall, whose goods stand on the plank under its awning.
Node& stall(Node& parent) {
    Node& stall = parent.addChild("Stall", {}, {screenWidth, 428});
    look::panel(stall, "Back", {0, -14}, {708, 370}, look::Panel::Sunken);
    look::picture(stall, "Plank", "ui/shop_plank", {0, -196}, {716, 36});
    constexpr int stripePairs = 6;
    constexpr float pairWidth = screenWidth / stripePairs;
    for (int i = 0; i < stripePairs; ++i) {
        // Each stripe is centred half a width past its left edge: the first stands at half a width
        // from the screen's left side and the last at half a width from its right, so six cover
        // the screen.
        const float x = (static_cast<float>(i) + 0.5f) * pairWidth - screenWidth / 2;
        // The extra unit of width makes neighbours overlap, so no gap shows between them.
        look::picture(stall, "Awning", "ui/shop_awning", {x, 158}, {pairWidth + 1, 104});
    }
    Node& sign = look::picture(stall, "Sign", "ui/ribbon", {0, 166}, {380, 96}).node();
    look::caption(sign, "Title", "shop_daily", {0, 8}, look::title(36), {240, 56});
    return stall;
}

}  // namespace

void MainPageShopView::build() {
    // The list ends at the top of the tab bar, so its rows do not run on beneath it.
    const Rect area{{lobbyPageArea.min.x, tabBarTop}, lobbyPageArea.max};
    Content = &ScrollViewLayers::addTo(look::scrollList(node(), "Content", area.centre(), area.size(), 12));
    Node& list = Content->content();

    Node& front = stall(list);
    Daily4Items = {grid(front, "Daily4Items", ShopDailyItem::size, {10, 0}, {0, -42}),
                   templateOf<ShopDailyItem>("ShopDailyItem")};
    bareShelf_ = &look::caption(front, "BareShelf", "shop_empty", {0, -40}, look::muted(28)).node();
    // Fill4Items shows this notice when the table has no rows.
    bareShelf_->setActive(false);

    offersHeading_ = &look::sectionHeading(list, "OffersHeading", "shop_offers");
    DailyRandomTrans = &grid(list, "DailyRandomTrans", ShopDailyRandomItem::size, Vec2(14));
    const auto DailyItem2 = templateOf<ShopDailyRandomItem>("ShopDailyRandomItem");
    _randomList = {*DailyRandomTrans, DailyItem2};

    productsHeading_ = &look::sectionHeading(list, "ProductsHeading", "shop_products");
    SellObj =
        &look::banner(list, "SellObj", {},
                      {"shop_sale", "shop_sale_note", "other/get_gold_pile", look::Jewel::Red, {shelfWidth, 132}});
    // Hidden until CheckSell finds the sale open.
    SellObj->setActive(false);
    SuperItems = {grid(list, "SuperItems", ShopSuperItem::size, Vec2(14)), templateOf<ShopSuperItem>("ShopSuperItem")};
}

}  // namespace orb
