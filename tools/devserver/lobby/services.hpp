// The lobby's requests. Each function registers its addresses with the hub and keeps no state but the players'.
#pragma once

#include <string>

namespace orb::dev {

class Hub;

void serveCards(Hub& hub);
void serveShop(Hub& hub);
void serveClaims(Hub& hub);
void serveAdverts(Hub& hub);
void serveWheels(Hub& hub);
void serveProfile(Hub& hub);
void serveGmCommands(Hub& hub);

inline void serveLobby(Hub& hub) {
    for (const auto serve :
         {serveCards, serveShop, serveClaims, serveAdverts, serveWheels, serveProfile, serveGmCommands}) {
        serve(hub);
    }
}

// Delivers an order that the host reports as paid, once. False if no such order is open.
bool completeOrder(Hub& hub, const std::string& orderId);

}  // namespace orb::dev
