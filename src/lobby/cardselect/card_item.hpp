// One tile of the card screen: a card, how many are held, and the button that plays or buys it.
#pragma once

#include "framework/look/widgets.hpp"
#include "framework/tables/rows.hpp"
#include "framework/tables/table_class.hpp"
#include "framework/views/ui_base.hpp"
#include "lobby/interval.hpp"

namespace orb {

class SkeletonPlay;

class CardItem : public UIItemBase {
public:
    static constexpr Vec2 size{212, 348};

    // The tile's node takes the name of the card's item.
    void BindValue(Row<CardConfig> card);
    void setSelected(bool selected);

    int ID() const { return cfg->ID; }
    const CardConfig& card() const { return *cfg; }

protected:
    void build() override;
    void awake() override;
    void update() override;

private:
    void CheckStatus();
    void FreshCard();
    void FreshAni();
    void StopAni();
    void showCoolDown();
    // Negative once it is over.
    std::int64_t coolDownLeft() const;

    void OnClickBuyOne();

    static constexpr float selectedScale = 1.12f;

    Button* PlayBtn = nullptr;
    Button* AddBtn = nullptr;
    Button* SelBtn = nullptr;
    Button* BuyBtn = nullptr;
    Image* CardSp = nullptr;
    Text* nameTxt = nullptr;
    Text* numTxt = nullptr;
    SkeletonPlay* ani = nullptr;
    Node* numBg = nullptr;
    Node* GoldObj = nullptr;
    Text* GoldLabel = nullptr;
    Node* CDObj = nullptr;
    Text* CDLabel = nullptr;
    Node* SelectObj = nullptr;

    Row<CardConfig> cfg;
    Interval refreshTime{1};
    bool isSel = false;
};

}  // namespace orb
