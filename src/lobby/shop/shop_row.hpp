// What the shop's two kinds of limited row share: the table row, its limit, and buying it from the game server.
#pragma once

#include "engine/scene/component.hpp"
#include "framework/tables/table_manager.hpp"
#include "lobby/purchase_hold.hpp"
#include "online/requests/lobby_records.hpp"

namespace orb {

class Button;

// A real-money price as the buttons show it.
std::string moneyText(int hundredths);

class ShopRow : public Component {
protected:
    // False, and the row hides, if the table has no such id.
    bool lookUp(const std::string& id);

    int bought() const;
    // The purchases left out of `limit`; nothing for a row that is sold once.
    std::string countText(std::int64_t limit) const;
    // Says so in a tip when it is.
    bool refusedAtLimit(std::int64_t limit) const;

    void buyWithGold(Button& button);
    void send(const BuyStoreItemReq& req, PurchaseHold hold);
    virtual void onFailure() {}

    Row<ShopItemConfig> _cfg;

private:
    static void BuyCall(const BuyStoreItemResp& resp);
};

}  // namespace orb
