/*
 * Shows the two equipped perks, lets the player swap them and sells the perk gift. The player data
 * is the source of truth: freshPerkSkill copies it into the slots, and a choice goes out as a
 * request whose success leads back to freshPerkSkill. The chooser's rows are made at the first
 * opening and get their marks and counts anew at each one. `isLeft` carries the pressed slot from
 * the opening to the choice.
 */
#include "cards/data/card_util.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/reward/get_manager.hpp"
#include "framework/tables/table_manager.hpp"
#include "framework/tables/tables.hpp"
#include "lobby/cardselect/card_view.hpp"
#include "lobby/granted_request.hpp"
#include "lobby/purchase_hold.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/requests/lobby_records.hpp"

namespace orb {

namespace {

// Both lie below the limit in isDefaultPerk, which is why they need no count. A further default
// perk has to fit that limit too.
constexpr int perk1 = 1001, perk2 = 1002;
// Used both as the key of the price row and as the item ordered in clickBuyPerkGift.
constexpr char perkGift[] = "box_perk";

}  // namespace

void CardView::bindPerkButtons() {
    leftSlot_.button->clicked.add(*this, [this] { openPerkChooser(true); });
    rightSlot_.button->clicked.add(*this, [this] { openPerkChooser(false); });
    for (Button* closer : {selPerk, perkShadow}) closer->clicked.add(*this, [this] { closePerkChooser(); });
    btnPerk->clicked.add(*this, [this] { clickBuyPerkGift(); });
}

void CardView::freshPerkSkill() {
    closePerkChooser();
    const PropInfo& equipped = playerData().detalInfo.propInfo;
    leftSlot_.perkId = equipped.propLeft;
    rightSlot_.perkId = equipped.propRight;
    for (PerkSlot* slot : {&leftSlot_, &rightSlot_})
        slot->icon->sprite = AtlasManager::Instance()->GetSprite(CardUtil::GetPerkIcon(slot->perkId));
    showPerkCounts();
}

// Every frame, since a gift's perks arrive only once the player has taken them in the reward pop-up.
void CardView::showPerkCounts() {
    for (PerkSlot* slot : {&leftSlot_, &rightSlot_}) {
        // Without a picture or with a default perk the badge is hidden. An id of 0 also falls
        // under isDefaultPerk, so an empty slot shows no number.
        const bool counted = slot->icon->sprite && !isDefaultPerk(slot->perkId);
        slot->count.node->setActive(counted);
        if (counted) slot->count.label->setNumber(CardUtil::GetPerkNum(slot->perkId));
    }
}

void CardView::openPerkChooser(bool left) {
    // Must come before the chooser is switched on, since freshPerkSkill closes it. It also makes
    // sure that the ids and icons used below are current.
    freshPerkSkill();
    isLeft = left;
    const PerkSlot& slot = left ? leftSlot_ : rightSlot_;
    const PerkSlot& other = left ? rightSlot_ : leftSlot_;

    perkObj->setActive(true);
    selPerk->node().setWorldPosition(slot.button->node().worldPosition());
    perk_iconSel->sprite = slot.icon->sprite;
    if (perks.empty()) initPerkItem();
    for (PerkItem* perk : perks.rows()) perk->freshData(slot.perkId, other.perkId);
}

void CardView::initPerkItem() {
    auto ids = CardUtil::GetPerks();
    // Puts the default perks at the head of the list.
    ids.insert(ids.begin(), {perk1, perk2});
    perks.fill(ids, [](PerkItem& perk, int id) { perk.setData(id); });

    const auto gift = TableManager::GetConfig<PerkPriceTbl>(perkGift);
    // Without a price row the whole gift panel disappears, not just its button.
    btnPerk->node().parent()->setActive(gift != nullptr);
    if (gift) perkGiftPrice->setNumber(gift->propPrice);
}

void CardView::selPerkItem(const Args& args) {
    const int* id = argAt<int>(args, 0);
    if (!id) return;
    // The chooser closes before the answer comes. The slot keeps its old perk until the request
    // succeeds, and a failure leaves it as it was.
    closePerkChooser();
    const ChangePropReq change{.propPosition = isLeft ? 1 : 2, .propId = *id};
    sendOrTip<ChangePropResp>(*this, TcpUrlConst::ChangeProp, change, "perk_change_tip_",
                              [this](const ChangePropResp&) { freshPerkSkill(); });
}

void CardView::clickBuyPerkGift() {
    const BuyPropReq order{.buyPropType = 1, .propId = perkGift};
    sendOrTip<BuyPropResp>(
        *this, TcpUrlConst::BuyProp, order, "perk_buy_tip_",
        [this](const BuyPropResp& reply) {
            GetManager::Instance()->ShowItems(reply.displayItems);
            // The rows count their perks only in freshData, so closing makes the next opening show
            // the new numbers.
            closePerkChooser();
        },
        PurchaseHold(*btnPerk));
}

}  // namespace orb
