/*
 * Builds a square head button and lets BindHead swap its picture by number: index 3 takes the
 * atlas sprite "ui_tx_3".
 */
#include "lobby/frame/head_item.hpp"

#include "framework/look/widgets.hpp"
#include "framework/resources/atlas_manager.hpp"

namespace orb {

void HeadItem::build() {
    node().size = Vec2(diameter);
    SureBtn = &node().addChild("SureBtn", {}, node().size).add<Button>();
    Icon = &look::head(SureBtn->node(), "Icon", {}, diameter);
}

void HeadItem::BindHead(int index) {
    Icon->sprite = AtlasManager::Instance()->GetSprite(spriteName(index));
}

}  // namespace orb
