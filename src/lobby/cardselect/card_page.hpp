// The tiles of one card colour under its title. It is hidden while it has no card to show.
#pragma once

#include "framework/look/row_list.hpp"
#include "lobby/cardselect/card_item.hpp"

namespace orb {

class GridLayout;

class CardPage : public Component {
public:
    void BindDefault(int color) { BindValueByAllow(color, {}, {}); }
    // An empty `allowQuality` allows every quality.
    void BindValueByAllow(int color, const std::vector<int>& allowQuality, const std::vector<int>& banList);

    // Null unless the page shows that card.
    CardItem* tileOf(int cardId) const;

protected:
    void build() override;

private:
    static bool CheckCardShow(const CardConfig& card);
    void fitTiles();

    GridLayout* content = nullptr;
    Image* CardsTitle = nullptr;
    RowList<CardItem> cells;
};

}  // namespace orb
