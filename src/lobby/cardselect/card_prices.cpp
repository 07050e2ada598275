/*
 * Answers whether a card is unlocked and what it costs, and sends purchase orders for a single
 * card or a bundle.
 */
#include "lobby/cardselect/card_prices.hpp"

#include "framework/tables/table_manager.hpp"
#include "framework/tables/tables.hpp"
#include "lobby/granted_request.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/requests/lobby_records.hpp"

namespace orb {

bool isCardUnlocked(int id) {
    return std::ranges::count(playerData().detalInfo.cardIdList, id) > 0;
}

std::optional<std::int64_t> cardPrice(int id, CardOffer offer) {
    const auto priceTbl = TableManager::GetTable<CardPriceTbl>();
    const auto row = priceTbl->GetCfgByID(id);
    if (!row) return std::nullopt;
    if (offer == CardOffer::Single) return row->cardPrice;

    // The discount is in tenths. Dividing by 2 in place of multiplying by 5 and dividing by 10 cannot overflow.
    static_assert(10 % cardsInBundle == 0);
    // At 100 gold and a discount of 8, five cards cost 100 * 8 / 2 = 400 in place of 500. Half a
    // coin is rounded down.
    return std::int64_t{row->cardPrice} * row->disCount / (10 / cardsInBundle);
}

void orderCard(const Object& owner, int id, CardOffer offer, PurchaseHold hold, std::function<void()> bought) {
    // The enum's numbers go out as they are, so they must not be renumbered.
    const BuyCardReq order{.buyCardType = static_cast<int>(offer), .cardId = id};
    sendOrTip<BuyCardResp>(
        owner, TcpUrlConst::BuyCard, order, "card_buy_tip_",
        [bought = std::move(bought)](const BuyCardResp&) { bought(); }, std::move(hold));
}

}  // namespace orb
