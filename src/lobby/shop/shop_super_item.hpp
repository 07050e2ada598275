// An amount of gold sold for money, which grows during a sale.
#pragma once

#include "engine/scene/component.hpp"
#include "framework/tables/table_manager.hpp"
#include "lobby/interval.hpp"

namespace orb {

class Button;
class Image;
class Text;

// When the products are on sale, in Unix seconds. Neither end belongs to it.
struct SaleWindow {
    std::int64_t _startTime = 0;
    std::int64_t _endTime = 0;

    static SaleWindow ofProducts();
    bool isOpen() const;
};

class ShopSuperItem : public Component {
public:
    static constexpr Vec2 size{334, 304};

    void BindValue(int id);
    // The heap of gold grows with the product's place in the list.
    void showHeap(std::size_t place);

protected:
    void build() override;
    void awake() override;
    void update() override;

private:
    void showSale(bool onSale);
    void OnClickBuyBtn();

    Text* txtOrgin = nullptr;
    Text* txtReal = nullptr;
    Button* BuyBtn = nullptr;
    Text* txtPrice = nullptr;
    Node* SellObj = nullptr;
    Text* name_ = nullptr;
    Image* heap_ = nullptr;

    Row<ProductConfig> _cfg;
    SaleWindow sale_;
    Interval _checkTime{1};
};

}  // namespace orb
