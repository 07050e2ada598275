/*
 * Lays out a sunken row with an icon and a wrapped text, then fills and shows it when a rule is
 * bound.
 */
#include "battle/screen/cup_rule_item.hpp"

#include "framework/look/widgets.hpp"
#include "framework/resources/atlas_manager.hpp"

namespace orb {

void CupRuleItem::build() {
    node().size = size_;
    look::panel(node(), "Plate", {}, size_, look::Panel::Sunken);
    // For 540 by 96 the icon sits at x -218 with side 76, and the text at x 44 is 420 wide.
    Title = &look::icon(node(), "Title", "", {(size_.y - size_.x) / 2 + 4, 0}, size_.y - 20);
    Des = &look::label(node(), "Des", "", {size_.y / 2 - 4, 0}, look::left(look::wrapped(look::plain(26))),
                       size_ - Vec2(size_.y + 24, 16));
}

void CupRuleItem::BindVlaue(const RuleItem& item) {
    Title->sprite = AtlasManager::Instance()->GetSprite(item.icon);
    Des->setText(item.description);
    setActive(true);
}

}  // namespace orb
