// The three wheels of the lucky draw.
#include "devserver/lobby/progress.hpp"
#include "devserver/lobby/services.hpp"
#include "online/requests/addresses.hpp"
#include "online/requests/lobby_records.hpp"

namespace orb::dev {
namespace {

// The weights of each wheel below add up to 100, so a weight reads as a percentage. A change to
// one needs a matching change elsewhere in its wheel to keep that.
struct Slot {
    const char* itemId;
    int count;
    int weight;
};

// The ticket is the item of which a draw uses up one. The array has room for twelve slots, and a
// wheel listed with fewer would end in slots with a null itemId.
struct Wheel {
    const char* ticket;
    Slot slots[12];
};

// Slots of this weight or less get the rare background, which on the first wheel are those with
// weights 4, 4 and 3. It affects the picture only, not the draw.
constexpr int rareWeight = 4;

// By wheel type, from 1. None holds a gold ticket: the client opens the gold wheel only when the ticket is received
// outside the lucky draw.
// clang-format off
constexpr Wheel wheels[] = {
    {"lowlottery", {{"gold", 100, 16}, {"perk_bomb", 2, 10}, {"box_random", 1, 10}, {"gold", 200, 12},
                    {"perk_rocket", 2, 10}, {"highlottery", 1, 4}, {"gold", 500, 4}, {"card_hermit", 2, 8},
                    {"doublesession", 1, 8}, {"box_1", 1, 6}, {"activity", 30, 9}, {"box_2", 1, 3}}},
    {"highlottery", {{"gold", 400, 16}, {"perk_trigger", 3, 10}, {"box_2", 1, 12}, {"gold", 800, 10},
                     {"box_perk", 1, 10}, {"card_world", 1, 4}, {"gold", 1500, 4}, {"card_death", 3, 8},
                     {"doubletime", 1800, 8}, {"box_3", 1, 7}, {"lowlottery", 3, 8}, {"box_4", 1, 3}}},
    {"goldlottery", {{"gold", 1500, 16}, {"perk_energy", 8, 8}, {"box_4", 1, 12}, {"gold", 3000, 8},
                     {"card_aeon", 3, 7}, {"highlottery", 3, 8}, {"gold", 8000, 2}, {"card_empress", 5, 9},
                     {"doubletime", 7200, 8}, {"card_world", 3, 5}, {"doublesession", 8, 9}, {"box_5", 1, 8}}},
};
// clang-format on

const Wheel& wheelOf(int type) {
    // Types count from 1 and the array from 0, so both ends are checked before the shift.
    // std::ssize is signed, which keeps the comparison with an int free of conversions.
    if (type < 1 || type > std::ssize(wheels)) throw Refusal{404, "no such wheel"};
    return wheels[type - 1];
}

// Sends the slots in the order of the table, which is also the order that the index returned by
// draw refers to.
RouletteItemResp listSlots(Hub& hub, Player&, const RouletteItemReq& request) {
    RouletteItemResp reply;
    for (const Slot& slot : wheelOf(request.rouletteType).slots) {
        // An item missing from the tables is listed with an empty name, so the slots after it keep
        // their places.
        const ItemConfig* item = hub.tables().item(slot.itemId);
        reply.itemProConfigs.push_back({.rouletteId = request.rouletteType,
                                        .isLower = request.rouletteType,
                                        .subBg = slot.weight <= rareWeight ? "bg_draw_rare" : "",
                                        .des = item ? item->itemName : "",
                                        .rewardItem = rewardOf(hub.tables(), slot.itemId, slot.count)});
    }
    return reply;
}

// Both ids must name the same existing wheel, and this is checked before the ticket is spent, so a
// wrong request costs nothing.
UseRouletteResp draw(Hub& hub, Player& player, const UseRouletteReq& request) {
    const Wheel& wheel = wheelOf(request.rouletteType);
    if (request.rouletteId != request.rouletteType) throw Refusal{404, "no such wheel"};
    if (!spendItem(player, wheel.ticket)) throw Refusal{403, "no ticket"};
    std::vector<int> weights;
    // Copied in slot order, so the drawn index fits wheel.slots directly.
    for (const Slot& slot : wheel.slots) weights.push_back(slot.weight);
    const std::size_t index = drawIndex(hub, weights);
    countDeed(hub, player, Deed::WheelDraw);
    const Slot& won = wheel.slots[index];
    // The gain is granted at once. The reply carries the index of the slot along with what was
    // granted, so the two agree.
    return {static_cast<int>(index), grant(hub, player, {rewardOf(hub.tables(), won.itemId, won.count)})};
}

}  // namespace

void serveWheels(Hub& hub) {
    hub.on(TcpUrlConst::GetDrawInfo, listSlots);
    hub.on(TcpUrlConst::UseDraw, draw);
}

}  // namespace orb::dev
