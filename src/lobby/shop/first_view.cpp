/*
 * Fills the first-purchase hand, showing each reward as a card face with its count or as a plain
 * icon.
 */
#include "lobby/shop/first_view.hpp"

#include "framework/reward/show_item.hpp"

namespace orb {

void OfferedCard::show(const RewardItem& reward) {
    const auto item = findItem(reward.itemId);
    const bool isCard = item && item->itemType == ItemType::Card;
    setActive(item != nullptr);
    face_.picture->setActive(isCard);
    other_->setActive(!isCard);
    if (!item) return;
    if (!isCard) return other_->BindItem(reward);
    face_.show(reward.itemId);
    count_->setText(amountText(*item, reward.count).value_or(""));
}

void FirstView::showRewards(const std::vector<RewardItem>& rewards) {
    const float middle = (static_cast<float>(rewards.size()) - 1) / 2;
    Cards.fill(rewards, [middle, place = 0.f](OfferedCard& card, const RewardItem& reward) mutable {
        card.show(reward);
        // Three cards have middle 1 and get the sides -1, 0 and 1. A lone card has middle 0, and
        // the floor of 1 avoids dividing zero by zero.
        card.fan((place++ - middle) / std::max(middle, 1.f));
    });
}

}  // namespace orb
