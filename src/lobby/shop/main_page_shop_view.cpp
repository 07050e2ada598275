/*
 * Fills the shop page from the shop and product tables and keeps it current. Init subscribes to
 * the payment notice and to two events; entering the page or a refresh event runs RefreshData.
 * That method shares one table between the gold shelf and the offers, so the shelf must be filled
 * first. _refreshLayout is true once the offers have been laid out and revealed, and update
 * rechecks the sale while the page has focus.
 */
#include "lobby/shop/main_page_shop_view.hpp"

#include "engine/log.hpp"
#include "engine/ui/scroll_view.hpp"
#include "framework/events/event_dispatcher.hpp"
#include "framework/reward/get_manager.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/requests/addresses.hpp"
#include "online/requests/tcp_manager.hpp"

namespace orb {

void MainPageShopView::Init() {
    RegisterPayInfoUrl();
    EventDispatcher::instance().Regist(EventDef::Event_RefreshShop, {this, &MainPageShopView::RefreshData});
    EventDispatcher::instance().Regist(EventDef::Event_ShopMoney, {this, &MainPageShopView::MoneyBtnEnter});
}

void MainPageShopView::RegisterPayInfoUrl() {
    // The address ends in the player's ID, so PlayerID has to be known before Init runs.
    TcpManager::Instance()->Register<PublishClientPayInfo>(*this, TcpUrlConst::PaySuccess + playerData().PlayerID,
                                                           [](const PublishClientPayInfo& resp) {
                                                               Log::info("resp count =={}", resp.displayItems.size());
                                                               GetManager::Instance()->ShowItems(resp.displayItems);
                                                           });
}

void MainPageShopView::OnEnter() {
    BindValue();
}

void MainPageShopView::BindValue() {
    RefreshData();
    startRoutine(RefreshPageLayout());
}

void MainPageShopView::RefreshData() {
    _shopTbl = TableManager::GetTable<ShopItemTbl>();
    Fill4Items();
    FillRandomItems();
    FillProductItems();
}

void MainPageShopView::Fill4Items() {
    const std::span rows(_shopTbl->list);
    // first() must not ask for more rows than the span holds, so a short table is taken whole.
    Daily4Items.fill(rows.first(std::min(goldRowCount, rows.size())),
                     [](ShopDailyItem& item, const auto& row) { item.BindValue(row->shopId); });
    bareShelf_->setActive(rows.empty());
}

void MainPageShopView::FillRandomItems() {
    // The offers begin where the shelf stopped: of ten rows, four are on the shelf and six come
    // here.
    const auto offers = std::span(_shopTbl->list).subspan(Daily4Items.size());
    // Compared before the fill, which changes the size of _randomList.
    const bool countChanged = offers.size() != _randomList.size();
    _randomList.fill(offers, [](ShopDailyRandomItem& item, const auto& row) { item.BindValue(row->shopId); });
    offersHeading_->setActive(!offers.empty());
    // The exchange lowers the flag, or the routine would return at once. While the flag is still
    // down, as on the first entry, nothing is started here, because BindValue starts the routine
    // itself.
    if (countChanged && std::exchange(_refreshLayout, false)) startRoutine(RefreshPageLayout());
}

void MainPageShopView::FillProductItems() {
    sale_ = SaleWindow::ofProducts();
    SuperItems.fill(TableManager::GetTable<ProductTbl>()->list,
                    [place = std::size_t{0}](ShopSuperItem& item, const auto& row) mutable {
                        item.showHeap(place++);
                        item.BindValue(row->id);
                    });
    productsHeading_->setActive(!SuperItems.empty());
    CheckSell();
}

// New rows are kept out of sight until the layout has had its turn.
Routine MainPageShopView::RefreshPageLayout() {
    // Once the offers have been revealed, entering the page again does not hide them for another
    // frame.
    if (_refreshLayout) co_return;
    DailyRandomTrans->alpha = 0;
    co_await endOfFrame();
    DailyRandomTrans->alpha = 1;
    _refreshLayout = true;
}

void MainPageShopView::MoneyBtnEnter() {
    callAfter(0.1f, [this] { PageToDown(); });
}

void MainPageShopView::PageToDown() {
    Content->setOffset(productsOffset);
}

void MainPageShopView::update() {
    if (IsFocus && _checkTime.tick()) CheckSell();
}

}  // namespace orb
