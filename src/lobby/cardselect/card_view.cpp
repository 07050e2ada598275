/*
 * Runs the card screen: builds a page per colour, tracks the selected tile and acts on what the
 * tiles announce. `OnEnter` stores what the screen was opened for and calls `RefreshView`, which
 * rebuilds the pages and is used again after a bundle is bought. Tiles reach this class through
 * dispatcher events, so `onEnable` has to register the handlers before their taps can have an
 * effect here. `curSel` points into the pages and must not be used once they are rebuilt.
 */
#include "lobby/cardselect/card_view.hpp"

#include "battle/match/game_mgr.hpp"
#include "cards/data/card_util.hpp"
#include "engine/log.hpp"
#include "engine/ui/layout.hpp"
#include "framework/events/event_def.hpp"
#include "framework/events/event_dispatcher.hpp"
#include "framework/look/screens.hpp"
#include "framework/tables/table_manager.hpp"
#include "framework/tables/tables.hpp"
#include "framework/text/localization_manager.hpp"
#include "framework/views/tips_view.hpp"
#include "lobby/cardselect/card_prices.hpp"
#include "lobby/frame/main_page_view.hpp"
#include "online/playerdata/data_manager.hpp"

namespace orb {

namespace {

constexpr float defaultSelectionDelay = 0.5f;
constexpr float refreshAfterPurchase = 1;

}  // namespace

void CardView::awake() {
    UIBase::awake();
    btnClose->clicked.add(*this, [] { UIManager::Instance()->CloseUI(); });
    btnMoney->clicked.add(*this, [] {
        UIManager::Instance()->CloseUI();
        showGoldOffers();
    });
    BuyBtn->clicked.add(*this, [this] { OnClickBuy(); });
    BuyRoot->onDismiss(*this, [this] { BuyRoot->close(); });
    bindPerkButtons();
}

// The dispatcher holds a handler once, however often it is registered.
void CardView::onEnable() {
    auto& events = EventDispatcher::instance();
    events.Regist(EventDef::Event_StartBattle, {this, &CardView::StartBattle});
    events.Regist(EventDef::Event_SetSel, {this, &CardView::SetSel});
    events.Regist(EventDef::Event_BuyCard, {this, &CardView::OpenBuyCard});
    events.Regist(EventDef::Event_SelPerk, {this, &CardView::selPerkItem});
    events.Regist(EventDef::Event_CancelPerk, {this, &CardView::closePerkChooser});
}

void CardView::update() {
    txtMoney->setNumber(playerData().detalInfo.money);
    showPerkCounts();
}

void CardView::OnEnter(const Args& obj) {
    UIBase::OnEnter(obj);
    const auto* asked = argAt<CardType>(obj, 0);
    // Without a `CardType` the screen opens empty: no page is filled and `StartBattle` does
    // nothing.
    type = asked ? std::optional(*asked) : std::nullopt;
    BuyRoot->setActive(false);
    list_->setOffset(0);
    RefreshView();
}

void CardView::RefreshView() {
    // Cleared before the pages are, since it points at one of their tiles.
    curSel = nullptr;
    describe(nullptr);
    pages.resize(0);
    if (type && (type->Type == BattleType::Normal || type->Type == BattleType::Daily)) RefreshCardView(type->DefaultID);
    if (type && type->Type == BattleType::Tour) RefreshCardViewByBanPick(*type);
    // A page without cards hides itself, so this also covers pages that exist but have nothing to
    // show.
    noCards_->setActive(std::ranges::none_of(pages.rows(), &CardPage::activeSelf));

    startRoutine(ResetContent());
    freshPerkSkill();
}

void CardView::RefreshCardView(int id) {
    pages.fill(CardUtil::GetCardTypes(), [&](CardPage& page, int color) {
        page.BindDefault(color);
        // Pages without the card return null, which must not clear a tile found earlier.
        if (CardItem* tile = page.tileOf(id)) curSel = tile;
    });
    // The delayed call reads `curSel` afresh: a tile tapped within the half second stays selected,
    // and if a rebuild has cleared it nothing is selected.
    if (curSel) callAfter(defaultSelectionDelay, [this] { rollToSel(); });
}

void CardView::RefreshCardViewByBanPick(const CardType& rules) {
    pages.fill(CardUtil::GetCardTypes(),
               [&](CardPage& page, int color) { page.BindValueByAllow(color, rules.AllowQuality, rules.BanCardID); });
}

// Has the list measured afresh now that its pages have changed.
Routine CardView::ResetContent() {
    Log::error("选卡界面刷新");
    for (const bool fitting : {false, true, false}) {
        fitter_->setEnabled(fitting);
        // Lets each setting last until a frame has ended; without the wait all three would be
        // applied in one go.
        co_await endOfFrame();
    }
    fitter_->setEnabled(true);
}

void CardView::rollToSel() {
    if (!curSel) return;
    curSel->setSelected(true);
    describe(curSel);
}

void CardView::SetSel(const Args& args) {
    const auto* tile = argAt<CardItem*>(args, 0);
    if (!tile) return;
    // Deselecting comes first so that a tap on the very tile in `curSel`, still unmarked during
    // the opening delay, ends with it selected.
    if (curSel) curSel->setSelected(false);
    curSel = *tile;
    rollToSel();
}

void CardView::describe(const CardItem* tile) {
    cardTitle_->setText(tile ? localized("card_summary", {tile->card().cardName, tile->card().cost}) : "");
    cardDescription_->setText(tile ? tile->card().des : localized("card_hint"));
}

void CardView::StartBattle(const Args& args) {
    const int* id = argAt<int>(args, 0);
    if (!id || !type) return;
    switch (type->Type) {
        case BattleType::Normal:
        case BattleType::Daily: return GameMgr::Instance()->EnterMatchGame(*id, type->Type);
        case BattleType::Tour: return GameMgr::Instance()->EnterMatchTourGame(*id, type->TourType);
    }
}

void CardView::OpenBuyCard(const Args& args) {
    const int* id = argAt<int>(args, 0);
    if (!id) return;
    const auto price = cardPrice(*id, CardOffer::Bundle);
    const auto card = TableManager::GetConfig<CardTbl>(*id);
    // The pop-up does not open without a price, so `OnClickBuy` can count on one for `buyCardID`.
    if (!price || !card) return TipsView::Instance()->ShowByKey("card_buy_tip_3");

    buyCardID = *id;
    PriceLabel->setText(localized("card_buy_des", {*price}));
    CardIcon.show(card->itemId);
    BuyRoot->open();
}

void CardView::OnClickBuy() {
    TipsView& tips = *TipsView::Instance();
    if (playerData().detalInfo.money < cardPrice(buyCardID, CardOffer::Bundle)) return tips.ShowByKey("card_no_money");
    if (!isCardUnlocked(buyCardID)) return tips.ShowByKey("card_no_lock");

    orderCard(*this, buyCardID, CardOffer::Bundle, PurchaseHold(*BuyBtn), [this] {
        BuyRoot->close();
        // The rebuild drops the player's selection; outside a tournament the default card is then
        // selected again, if it is shown.
        callAfter(refreshAfterPurchase, [this] { RefreshView(); });
    });
}

}  // namespace orb
