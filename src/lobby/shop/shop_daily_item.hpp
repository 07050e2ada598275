// One of the four goods at the top of the shop, sold for gold.
#pragma once

#include "lobby/shop/shop_row.hpp"

namespace orb {

class Button;
class ShowItem;
class Text;

class ShopDailyItem : public ShopRow {
public:
    static constexpr Vec2 size{162, 276};

    // A row of another kind than one reward for gold is not shown.
    void BindValue(const std::string& id);

protected:
    void build() override;
    void awake() override;
    void onFailure() override;

private:
    void OnClickBuy() { buyWithGold(*BuyBtn); }

    Button* BuyBtn = nullptr;
    orb::ShowItem* ShowItem = nullptr;
    Text* txtNum = nullptr;
    Text* txtPrice = nullptr;
    Text* name_ = nullptr;
};

}  // namespace orb
