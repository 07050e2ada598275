// The offer for a player's first purchase: a hand of cards.
#pragma once

#include "framework/look/row_list.hpp"
#include "framework/look/widgets.hpp"
#include "lobby/shop/offer_view.hpp"

namespace orb {

class ShowItem;

// A card with its count. A reward that is no card shows as its icon.
class OfferedCard : public Component {
public:
    void show(const RewardItem& reward);
    // Leans it as a card of a fanned hand: -1 is the left end, 1 the right.
    void fan(float side);

protected:
    void build() override;

private:
    look::CardFace face_;
    Text* count_ = nullptr;
    ShowItem* other_ = nullptr;
};

class FirstView : public OfferView {
public:
    static constexpr int offerId = 1;

    FirstView() : OfferView(offerId) {}

protected:
    void build() override;
    void showRewards(const std::vector<RewardItem>& rewards) override;

private:
    RowList<OfferedCard> Cards;
};

}  // namespace orb
