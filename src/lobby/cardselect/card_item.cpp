/*
 * Shows a card as a tile and decides which of its buttons can be used. Taps to play, to buy a
 * bundle or to select go out as events carrying the card's id or the tile, and the listener acts
 * on them; only a single purchase is ordered from here. `BindValue` must come first, since the
 * other steps read its row. For a free card, `update` keeps the countdown going and swaps the
 * buttons when it ends.
 */
#include "lobby/cardselect/card_item.hpp"

#include <fmt/core.h>

#include "cards/data/card_util.hpp"
#include "engine/timing/tween.hpp"
#include "framework/events/event_def.hpp"
#include "framework/events/event_dispatcher.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/utils/time_utils.hpp"
#include "framework/views/tips_view.hpp"
#include "framework/visual/skeleton_play.hpp"
#include "lobby/cardselect/card_prices.hpp"
#include "online/playerdata/data_manager.hpp"

namespace orb {

namespace {

// `std::any` keeps the exact type, so listeners must ask for the same one: an `int` for an id, a
// `CardItem*` for a selection.
void announce(std::string_view event, std::any argument) {
    EventDispatcher::instance().DispatchEvent(event, {std::move(argument)});
}

}  // namespace

void CardItem::awake() {
    UIItemBase::awake();
    PlayBtn->clicked.add(*this, [this] { announce(EventDef::Event_StartBattle, ID()); });
    AddBtn->clicked.add(*this, [this] { announce(EventDef::Event_BuyCard, ID()); });
    BuyBtn->clicked.add(*this, [this] { OnClickBuyOne(); });
    SelBtn->clicked.add(*this, [this] {
        if (!isSel) announce(EventDef::Event_SetSel, this);
    });
}

void CardItem::BindValue(Row<CardConfig> card) {
    cfg = std::move(card);
    node().setName(cfg->itemId);
    nameTxt->setText(cfg->cardName);
    CardSp->sprite = AtlasManager::Instance()->GetCardSprite(CardUtil::GetCardBigIcon(cfg->itemId));
    CheckStatus();
    // Clears what a reused tile may still show from its last card: the selected look, the scale
    // and the preview.
    setSelected(false);
    setActive(true);
}

void CardItem::setSelected(bool selected) {
    isSel = selected;
    FreshCard();
}

void CardItem::CheckStatus() {
    const int count = playerData().GetItemNumber(cfg->itemId);
    look::Badge{numBg, numTxt}.show(count);

    const bool held = count > 0;
    const bool free = isFreeCard(ID());
    // A held card is playable at once, even a free one that is still cooling down.
    const bool playable = held || (free && coolDownLeft() < 0);
    PlayBtn->setActive(playable);
    BuyBtn->setActive(!playable);
    AddBtn->setActive(!held);
    // The rest dresses the buy button, which is hidden while a card is held.
    if (held) return;

    GoldObj->setActive(!free);
    CDObj->setActive(free && !playable);
    look::imageOf(*BuyBtn).gray = free;
    if (free) {
        CDLabel->setText(TimeUtils::GetCountDownTimesByMin(coolDownLeft()));
    } else {
        const auto price = cardPrice(ID(), CardOffer::Single);
        GoldLabel->setText(price ? std::to_string(*price) : "--");
    }
}

std::int64_t CardItem::coolDownLeft() const {
    const auto& ends = playerData().detalInfo.freecardMap;
    const auto end = ends.find(ID());
    // Stored ends are in thousandths of the clock's unit: an end of 90500 becomes 90, which at
    // time 60 leaves 30. A card without an entry has end 0, so its cooldown counts as long over.
    return (end == ends.end() ? 0 : end->second / 1000) - TimeUtils::GetNowTimeStamp();
}

void CardItem::update() {
    if (!cfg || !isFreeCard(ID())) return;
    if (!refreshTime.tick()) return;
    showCoolDown();
}

void CardItem::showCoolDown() {
    if (const auto left = coolDownLeft(); left > 0) return CDLabel->setText(TimeUtils::GetCountDownTimesByMin(left));
    CDLabel->setText("");
    BuyBtn->setActive(false);
    PlayBtn->setActive(true);
}

void CardItem::FreshCard() {
    AddBtn->node().position = isSel ? Vec2(77, -64) : Vec2(61, -54);
    numBg->position = isSel ? Vec2(80, -80) : Vec2(63, -57);
    CardSp->setActive(!isSel);
    SelectObj->setActive(isSel);
    ani->setActive(isSel);

    Node& face = SelBtn->node();
    if (isSel) {
        tween::scale(face, Vec2(selectedScale), 0.25f).ease(Ease::OutBack);
        FreshAni();
    } else {
        // A growing tween that is still running would overwrite the scale set next.
        tween::stop(face);
        face.scale = Vec2(1);
        StopAni();
    }
}

void CardItem::FreshAni() {
    ani->Skeleton().load(fmt::format("effect/UI/CardShow/{0}/{0}_SkeletonData", cfg->res));
    if (ani->Skeleton().loaded()) return ani->Play("loop", true);
    // A card that is newer than this client has no preview, and keeps its still picture.
    CardSp->setActive(true);
}

void CardItem::StopAni() {
    ani->Skeleton().load({});
}

void CardItem::OnClickBuyOne() {
    TipsView& tips = *TipsView::Instance();
    // The buy button shows on a free card only while it cools down, hence a tip here and no order.
    if (isFreeCard(ID())) return tips.ShowByKey("card_have_cd");
    if (!isCardUnlocked(ID())) return tips.ShowByKey("card_no_lock");
    const auto price = cardPrice(ID(), CardOffer::Single);
    if (!price) return tips.ShowByKey("card_buy_tip_3");
    if (playerData().detalInfo.money < *price) return tips.ShowByKey("card_no_money");

    // The id is copied now, so the match starts with the card that was ordered even if the tile
    // has since been bound to another.
    orderCard(*this, ID(), CardOffer::Single, PurchaseHold(*BuyBtn), [this, id = ID()] {
        // A player who has left the screen meanwhile keeps the card, but is not thrown into a match.
        if (running()) announce(EventDef::Event_StartBattle, id);
    });
}

}  // namespace orb
