// The screen before every match, "ui_card": the player picks or buys a card, equips two perks and starts. It is opened
// with a CardType.
#pragma once

#include "lobby/cardselect/card_page.hpp"
#include "lobby/cardselect/card_type.hpp"
#include "lobby/cardselect/perk_item.hpp"

namespace orb {

class SizeFitter;
namespace look {
class Dialog;
}

class CardView : public UIBase {
public:
    void OnEnter(const Args& obj) override;

protected:
    void build() override;
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    // The button, icon and badge are set once by buildFooter. Only `perkId` and what the widgets
    // show change later, when freshPerkSkill copies the equipped perks from the player data.
    struct PerkSlot {
        Button* button = nullptr;
        Image* icon = nullptr;
        look::Badge count;
        int perkId = 0;
    };

    void buildFooter();
    void buildBuyPopUp();
    void buildPerkChooser();

    // The cards
    void RefreshView();
    void RefreshCardView(int id);
    void RefreshCardViewByBanPick(const CardType& rules);
    Routine ResetContent();
    void rollToSel();
    void SetSel(const Args& args);
    void describe(const CardItem* tile);
    void StartBattle(const Args& args);
    void OpenBuyCard(const Args& args);
    void OnClickBuy();

    // The perks
    void bindPerkButtons();
    void freshPerkSkill();
    // Updates the two badges alone, from the `perkId` that freshPerkSkill stored last.
    void showPerkCounts();
    void openPerkChooser(bool left);
    void closePerkChooser() { perkObj->setActive(false); }
    void initPerkItem();
    void selPerkItem(const Args& args);
    void clickBuyPerkGift();

    Button* btnClose = nullptr;
    Text* txtMoney = nullptr;
    Button* btnMoney = nullptr;
    ScrollView* list_ = nullptr;
    SizeFitter* fitter_ = nullptr;
    Node* noCards_ = nullptr;
    Text* cardTitle_ = nullptr;
    Text* cardDescription_ = nullptr;

    look::Dialog* BuyRoot = nullptr;
    Text* PriceLabel = nullptr;
    look::CardFace CardIcon;
    Button* BuyBtn = nullptr;

    PerkSlot leftSlot_, rightSlot_;
    // Parent of the whole chooser, shadow and pointer included, so switching it off closes
    // everything at once.
    Node* perkObj = nullptr;
    Button* selPerk = nullptr;
    Image* perk_iconSel = nullptr;
    Button* btnPerk = nullptr;
    Button* perkShadow = nullptr;
    Text* perkGiftPrice = nullptr;

    RowList<CardPage> pages;
    // Filled at the first opening of the chooser and then kept. Later openings only refresh the
    // rows.
    RowList<PerkItem> perks;
    CardItem* curSel = nullptr;
    std::optional<CardType> type;
    int buyCardID = 0;
    // The slot that the open chooser fills. openPerkChooser sets it, and selPerkItem turns it into
    // position 1 (left) or 2 (right) for the request.
    bool isLeft = true;
};

}  // namespace orb
