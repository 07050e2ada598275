// The lobby's shop: four goods for gold, the other offers, and gold for money.
#pragma once

#include "framework/look/row_list.hpp"
#include "lobby/frame/main_page_view_base.hpp"
#include "lobby/shop/shop_daily_item.hpp"
#include "lobby/shop/shop_daily_random_item.hpp"
#include "lobby/shop/shop_super_item.hpp"

namespace orb {

class ScrollView;

class MainPageShopView : public MainPageViewBase {
public:
    MainPageShopView() : MainPageViewBase(MainPageType::Shop) {}

    void Init() override;
    void OnEnter() override;

protected:
    void build() override;
    void update() override;

private:
    // The table's first rows are the gold rows; the rest are the offers.
    static constexpr std::size_t goldRowCount = 4;
    // Where the add-money buttons lead. With six offers the layout begins the products there.
    static constexpr float productsOffset = 1400;

    void RegisterPayInfoUrl();
    void BindValue();
    void RefreshData();
    void Fill4Items();
    void FillRandomItems();
    void FillProductItems();
    Routine RefreshPageLayout();
    void MoneyBtnEnter();
    void PageToDown();
    void CheckSell() { SellObj->setActive(sale_.isOpen()); }

    RowList<ShopDailyItem> Daily4Items;
    RowList<ShopSuperItem> SuperItems;
    RowList<ShopDailyRandomItem> _randomList;
    Node* DailyRandomTrans = nullptr;
    Node* SellObj = nullptr;
    ScrollView* Content = nullptr;
    Node* bareShelf_ = nullptr;
    Node* offersHeading_ = nullptr;
    Node* productsHeading_ = nullptr;

    std::shared_ptr<const ShopItemTbl> _shopTbl;
    SaleWindow sale_;
    Interval _checkTime{1};
    bool _refreshLayout = false;
};

}  // namespace orb
