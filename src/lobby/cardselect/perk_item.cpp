/*
 * Draws one perk as a pressable row and decides what a press means. setData binds the row to a
 * perk and must come first; freshData then works out, for the slot being filled, whether the perk
 * is equipped there, sits in the other slot or can be chosen. clickSel only reads those flags and
 * reports the result as an event or a tip, so the row itself never changes the player data.
 */
#include "lobby/cardselect/perk_item.hpp"

#include "cards/data/card_util.hpp"
#include "framework/events/event_def.hpp"
#include "framework/events/event_dispatcher.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/tables/table_manager.hpp"
#include "framework/tables/tables.hpp"
#include "framework/views/tips_view.hpp"
#include "online/playerdata/data_manager.hpp"

namespace orb {

void PerkItem::build() {
    node().size = size;
    Node& plate = look::panel(node(), "btn", {}, size, look::Panel::Sunken).node();
    btn = &plate.add<Button>();
    btn->pressedScale = 0.97f;

    equippedMark_ = &look::picture(plate, "Equipped", "ui/slot", {}, size).node();
    icon = &look::icon(plate, "icon", "", {-100, 0}, 88);
    perkName = &look::label(plate, "perkName", "", {46, 34}, look::left(look::heading(26)), {188, 34});
    description_ = &look::label(plate, "Des", "", {46, -17}, look::left(look::wrapped(look::muted(19))), {188, 70});
    const auto badge = look::badge(plate, "numBg", {-76, -34}, "numTxt");
    numBg = badge.node;
    numTxt = badge.label;
}

void PerkItem::awake() {
    btn->clicked.add(*this, [this] { clickSel(); });
}

void PerkItem::setData(int perkId) {
    id = perkId;
    // A missing row leaves `cfg` null, which hides the entry and makes freshData return at once.
    cfg = TableManager::GetConfig<CardTbl>(id);
    setActive(cfg != nullptr);
    if (!cfg) return;

    node().setName(cfg->itemId);
    icon->sprite = AtlasManager::Instance()->GetSprite(CardUtil::GetPerkIcon(id));
    perkName->setText(CardUtil::GetPerkName(id));
    description_->setText(cfg->des);
}

void PerkItem::freshData(int selId, int otherId) {
    if (!cfg) return;
    // Default perks count as 0, and a negative number from the player data is raised to 0.
    const int count = isDefaultPerk(id) ? 0 : std::max(playerData().GetItemNumber(cfg->itemId), 0);
    look::Badge{numBg, numTxt}.show(count);

    isSel = id == selId;
    isOther = id == otherId;
    // With selId 1005 and otherId 1001, row 1005 is marked as equipped, row 1001 is faded though
    // it is a default perk, and row 1006 is faded only if its count is 0.
    canSel = count > 0 || isDefaultPerk(id);
    equippedMark_->setActive(isSel);

    icon->color = perkName->color = look::white.withAlpha(canSel && !isOther ? 1 : 0.6f);
}

void PerkItem::clickSel() const {
    // The order of the checks matters. A perk in the other slot does nothing, even if it is in
    // this one too. The equipped perk cancels before the count is looked at, so one that has run
    // out gives no tip.
    if (isOther) return;
    if (isSel) return EventDispatcher::instance().DispatchEvent(EventDef::Event_CancelPerk);
    if (!canSel) return TipsView::Instance()->ShowByKey("perk_change_tip_1");
    EventDispatcher::instance().DispatchEvent(EventDef::Event_SelPerk, {id});
}

}  // namespace orb
