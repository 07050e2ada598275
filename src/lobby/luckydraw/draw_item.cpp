/*
 * Lays out one prize along its sector's y axis and refills the same widgets whenever the wheel
 * gets new slots.
 */
#include "lobby/luckydraw/draw_item.hpp"

#include "framework/look/widgets.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/reward/show_item.hpp"

namespace orb {

void DrawItem::build() {
    const Vec2 prizeAt{0, 206};
    SubBg = &look::icon(node(), "SubBg", "", prizeAt, 124);
    ShowItem = &node().spawn<orb::ShowItem>("ShowItem", prizeAt, 78, false);
    ShowItem->CountLabel->style = look::heading(22);
    ShowItem->CountLabel->node().position.y = -54;
    Des = &look::label(node(), "Des", "", {0, 266}, look::plain(20), {122, 30});
}

void DrawItem::BindValue(const ItemProConfig& cfg) {
    ShowItem->BindItem(cfg.rewardItem);
    SubBg->setActive(!cfg.subBg.empty());
    // A prize without a background only hides the picture; the next prize that has one sets its
    // own sprite.
    if (!cfg.subBg.empty()) SubBg->sprite = AtlasManager::Instance()->GetBgSprite(cfg.subBg);
    Des->setText(cfg.des);
}

}  // namespace orb
