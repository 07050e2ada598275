/*
 * Picks the cards of a colour that may be shown and lays them out as a grid of tiles under a
 * title. `BindValueByAllow` filters the list, fills the tiles, hides the page if none is left and
 * then fits its height. The card screen relies on that hiding to tell whether there is anything to
 * show.
 */
#include "lobby/cardselect/card_page.hpp"

#include "cards/data/card_util.hpp"
#include "engine/ui/layout.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "lobby/cardselect/card_prices.hpp"
#include "online/playerdata/data_manager.hpp"

namespace orb {

namespace {

constexpr float pageWidth = 680;
constexpr float titleBand = 76;

std::string_view titleOf(int color) {
    constexpr std::array titles{"ui_text_cc", "ui_text_sc", "ui_text_gc", "ui_text_db_1", "ui_text_lc_1"};
    // A colour outside 0 to 4 gets an empty sprite name instead of reading past the array.
    return color >= 0 && color < std::ssize(titles) ? titles[static_cast<std::size_t>(color)] : "";
}

}  // namespace

void CardPage::build() {
    node().size = {pageWidth, titleBand};
    node().add<Image>("ui/panel");

    CardsTitle = &look::picture(node(), "CardsTitle", "", {0, -42});
    Node& tiles = node().addChild("content", {0, -titleBand}, {pageWidth, 0});
    // Hung from the top middle, so the grid grows downwards as rows are added.
    tiles.anchor = tiles.pivot = Vec2(0.5f, 1);
    CardsTitle->node().anchor = tiles.anchor;

    content = &tiles.add<GridLayout>(CardItem::size, Vec2(4, 0));
    content->padding = {.left = 18, .right = 18, .bottom = 18};
    tiles.add<SizeFitter>();
    cells = RowList<CardItem>(tiles, templateOf<CardItem>("CardItem"));
}

void CardPage::BindValueByAllow(int color, const std::vector<int>& allowQuality, const std::vector<int>& banList) {
    CardsTitle->sprite = AtlasManager::Instance()->GetSprite(titleOf(color));
    CardsTitle->setNativeSize();

    auto cards = CardUtil::GetCardListByColor(color);
    std::erase_if(cards, [&](const Row<CardConfig>& card) {
        // A banned card is dropped even if its quality is allowed.
        const bool allowed = allowQuality.empty() || std::ranges::count(allowQuality, card->quality) > 0;
        return !CheckCardShow(*card) || !allowed || std::ranges::count(banList, card->ID) > 0;
    });
    cells.fill(cards, [](CardItem& tile, const Row<CardConfig>& card) { tile.BindValue(card); });
    setActive(!cells.empty());
    fitTiles();
}

bool CardPage::CheckCardShow(const CardConfig& card) {
    const PlayerData& player = playerData();
    // Being unlocked is required in both cases; holding a copy only makes up for too few stars.
    return isCardUnlocked(card.ID) &&
           (player.detalInfo.starCount >= card.limitStar || player.GetItemNumber(card.itemId) > 0);
}

void CardPage::fitTiles() {
    // The grid must be arranged first, or the page could take the height of its former tiles.
    content->arrange();
    node().size.y = titleBand + content->node().size.y;
}

CardItem* CardPage::tileOf(int cardId) const {
    const auto tiles = cells.rows();
    const auto tile = std::ranges::find(tiles, cardId, &CardItem::ID);
    return tile == tiles.end() ? nullptr : *tile;
}

}  // namespace orb
