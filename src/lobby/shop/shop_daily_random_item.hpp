// An offer of one reward or three: sold for gold or for money, or free at first and then for a video.
#pragma once

#include <array>

#include "lobby/shop/shop_row.hpp"

namespace orb {

class Button;
class ShowItem;
class Text;

class ShopDailyRandomItem : public ShopRow {
public:
    static constexpr Vec2 size{334, 280};

    void BindValue(const std::string& id);

protected:
    void build() override;
    void awake() override;

private:
    void bindRewards();
    void bindButtons();
    std::int64_t claimsAllowed() const { return std::int64_t{_cfg->buyCount} + _cfg->freeCount; }

    void OnClickGold() { buyWithGold(*GoldBtn); }
    void OnClickPay();
    void OnClickADPay();

    Node* TypeObj1 = nullptr;
    ShowItem* Item1 = nullptr;
    Text* T1Des = nullptr;
    Node* TypeObj2 = nullptr;
    std::array<ShowItem*, 3> T2Items{};
    Text* packName_ = nullptr;
    Button* GoldBtn = nullptr;
    Text* GoldLabel = nullptr;
    Button* PayBtn = nullptr;
    Button* ADBtn = nullptr;
    Node* ADObj = nullptr;
    Text* Times = nullptr;
};

}  // namespace orb
