/*
 * Shows one item as an icon with a count. The build step creates both parts empty, and a bind call
 * fills them from the item table or, for a reward text, after parsing it. Input that cannot be
 * resolved ends in showNothing, which clears what an earlier bind left behind.
 */
#include "framework/reward/show_item.hpp"

#include "framework/look/widgets.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/tables/table_manager.hpp"
#include "framework/text/localization_manager.hpp"
#include "framework/utils/utils.hpp"

namespace orb {

void ShowItem::build() {
    node().position = position_;
    node().size = Vec2(side_);
    if (framed_) look::picture(node(), "Frame", "ui/slot", {}, Vec2(side_));
    Icon = &look::icon(node(), "Icon", "", {}, side_ * (framed_ ? 0.8f : 1));
    // The text scales with the tile within limits: a side of 96 gives about 23, sides under 75
    // stay at 18.
    const float textSize = std::clamp(side_ * 0.24f, 18.f, 32.f);
    CountLabel = &look::label(node(), "CountLabel", "", {0, -side_ / 2 + textSize * 0.8f},
                              look::right(look::plain(textSize)), {side_ * 0.84f, textSize * 1.4f});
}

void ShowItem::BindItem(const std::string& id, int count, bool showOneCount) {
    const auto item = findItem(id);
    if (!item) return showNothing();
    const bool isCard = item->itemType == ItemType::Card;
    Icon->sprite = AtlasManager::Instance()->GetSprite(isCard ? Utils::GetCardItemIcon(id) : item->iconName);
    // A count of 1 is hidden unless the caller asks for it, but a bonus keeps its label at any
    // count.
    CountLabel->setActive(item->itemType == ItemType::Bonus || count != 1 || showOneCount);
    if (const auto amount = amountText(*item, count)) CountLabel->setText(*amount);
}

bool ShowItem::bindRewardText(std::string_view text, bool showOneCount) {
    const auto reward = parseReward(text);
    reward ? BindItem(reward->itemId, reward->count, showOneCount) : showNothing();
    return reward.has_value();
}

void ShowItem::showNothing() {
    Icon->sprite = nullptr;
    CountLabel->setActive(false);
}

std::optional<std::string> amountText(const ItemConfig& item, int count) {
    if (item.itemType != ItemType::Bonus || item.itemId == "doublesession" || item.itemId == "activity") {
        return "X" + std::to_string(count);
    }
    // Dividing by 60.0 keeps the fraction: a count of 90 reads 1.5.
    if (item.itemId == "doubletime") return localized("item_doubleTime", {formatNumber(count / 60.0, "0.#")});
    return std::nullopt;
}

}  // namespace orb
