/*
 * Builds the offer card: the pennant with its trophy on the left, the title, time left and card
 * limits beside it, the prizes and the play button below. What depends on the offer starts empty
 * and is set by BindValue, FillCountdown and showEmblem.
 */
#include "engine/ui/layout.hpp"
#include "framework/look/widgets.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "lobby/honour_light.hpp"
#include "lobby/reward_strip.hpp"
#include "lobby/showcase.hpp"
#include "lobby/tournament/cup_main_item.hpp"
#include "lobby/tournament/rule_panel.hpp"

namespace orb {

using namespace look;

void CupMainItem::build() {
    Node& card = node();
    card.size = {680, 296};
    panel(card, "Plate", {}, card.size);

    pennant_ = &picture(card, "Pennant", "ui/cup_pennant", {-222, 8});
    picture(pennant_->node(), "Trim", "ui/cup_pennant_trim");
    honourLight(pennant_->node(), {0, 14}, 230);
    trophy_ = &icon(pennant_->node(), "Trophy", "", {0, 12}, 164);
    hover(trophy_->node());

    PlayerCount = &label(card, "PlayerCount", "", {-78, 100}, title(62), {56, 80});
    caption(card, "Kind", "cup_kind", {80, 94}, left(title(36)), {256, 52});
    icon(card, "Clock", "ui/icon_clock", {-84, 42}, 36);
    EndTime = &label(card, "EndTime", "", {130, 42}, left(muted(24)), {380, 34});

    // Stands at the same spot as CardOnlyObj; BindValue shows at most one of the two.
    anyCard_ = &caption(card, "AnyCard", "cup_any_card", {110, -2}, left(plain(24, green)), {420, 34}).node();
    CardOnlyObj = &card.addChild("CardOnlyObj", {110, -2}, {420, 44});
    CardOnlyObj->add<RowLayout>(0, 0);
    caption(*CardOnlyObj, "Words", "cup_only_cards", {}, left(plain(24)), {104, 34});
    OnlyCards = {*CardOnlyObj, [](Node& row) -> Image& { return icon(row, "Quality", "", {}, 44); }};

    Awards = &RewardStrip::create(card, "Awards", {6, -80}, {220, 96}, 0);
    PlayBtn = &button(card, "PlayBtn", "cup_play", {222, -80}, {196, 88});

    // The panel covers the whole card, and RulerBtn has to stay reachable over it to close it
    // again.
    RuleObj = &RulePanel::create(card, {}, card.size);
    RulerBtn = &iconButton(card, "RulerBtn", "ui/icon_info", {292, 106}, 60);
}

void CupMainItem::showEmblem() {
    constexpr Color cloths[] = {Color::rgb(0xe8486a), Color::rgb(0x2fb87a), Color::rgb(0x3f8cf4)};
    // The cast keeps the index from being negative, and the remainder makes the three cloths
    // repeat: a tourType of 4 takes the second.
    pennant_->color = cloths[static_cast<unsigned>(tourInfo.tourType) % std::size(cloths)];
    trophy_->sprite = AtlasManager::Instance()->GetSprite(tourInfo.icon);
}

}  // namespace orb
