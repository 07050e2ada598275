// The GM panel's commands, open to every player of this server.
#include "devserver/lobby/progress.hpp"
#include "devserver/lobby/services.hpp"
#include "online/requests/addresses.hpp"

namespace orb::dev {

void serveGmCommands(Hub& hub) {
    const auto give = [&hub](const char* itemId, int count) {
        // Copies the pointer and the count, as `give` has returned long before the command runs.
        // The pointer must therefore be to a string that lasts, as the literals below do.
        return [&hub, itemId, count](Player& player) { grant(hub, player, {rewardOf(hub.tables(), itemId, count)}); };
    };
    hub.onCommand(GMUrlConst::AddMoney, give("gold", 10000));
    hub.onCommand(GMUrlConst::AddActiveScore, give("activity", 100));
    // The count is in seconds, so this adds half an hour.
    hub.onCommand(GMUrlConst::AddDoubleTime, give("doubletime", 1800));
    hub.onCommand(GMUrlConst::AddStarCount, [&hub](Player& player) { addStars(hub, player, 10); });
    hub.onCommand(GMUrlConst::AddCupCount, [&hub](Player& player) { addCups(hub, player, 100); });
    hub.onCommand(GMUrlConst::AddAllCard, [&hub](Player& player) {
        for (const CardConfig& card : hub.tables().Card) {
            // The Card table includes perks, so those are given too. Default perks are left out
            // because holdsPerk counts them as held without any item.
            if (!isDefaultPerk(card.ID)) grant(hub, player, {rewardOf(hub.tables(), card.itemId, 5)});
        }
    });
}

}  // namespace orb::dev
