/*
 * Fills a reward tile from an item id, then runs its entrance and its take. A tile may be bound
 * again on a re-roll, so each field is overwritten, with null or empty text where the item has
 * nothing to show.
 */
#include "framework/reward/get_card_item.hpp"

#include "framework/resources/atlas_manager.hpp"
#include "framework/tables/table_manager.hpp"

namespace orb {

void GetCardItem::BindValue(const std::string& id) {
    const auto item = findItem(id);
    const bool isCard = item && item->itemType == ItemType::Card;
    const auto& atlases = *AtlasManager::Instance();
    Icon->sprite = isCard ? atlases.GetCardSprite(item->iconName) : nullptr;
    perkIcon_->sprite = item && !isCard ? atlases.GetSprite(item->iconName) : nullptr;
    perkPlate_->setActive(!isCard);
    name_->setText(item ? item->itemName : "");
    const auto skill = TableManager::GetTable<CardTbl>()->GetConfig([&](const auto& row) { return row.itemId == id; });
    description_ = skill ? skill->des : "";

    setActive(true);
    GetSp->Play("");
    CardAnima->play("PopAnima");
    callAfter(0.1f, [this] { ShowSp->Play("born_kapai"); });
}

void GetCardItem::GetItem() {
    // The manager calls this on the big tile and the small ones alike, and one of the two layouts
    // is hidden.
    if (!node().activeInHierarchy()) return;
    GetSp->Play("born_shanguang");
    CardAnima->play("PopupClose");
}

}  // namespace orb
