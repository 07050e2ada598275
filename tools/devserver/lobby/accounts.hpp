// Accounts and their passwords, new players, and what a granted login tells the client.
#pragma once

#include "devserver/core/hub.hpp"
#include "online/requests/login_records.hpp"

namespace orb::dev {

// Not blank, free of control characters, and of at most `maxLength` characters.
bool isUsableName(const std::string& name, int maxLength);
bool areUsableCredentials(const std::string& account, const std::string& password);
void setCredentials(Player& player, const std::string& account, const std::string& password);
Player* findAccount(Hub& hub, const std::string& account);

// With the starting gold, cards and perks, and no way to log in yet.
Player& newPlayer(Hub& hub);

// Finds or makes the player and brings his record up to the present. `platformUser` is whom the platform has vouched
// for in this session. The reply lacks the address of the event bus and the match rules.
LoginResp logIn(Hub& hub, const LoginReq& request, const std::string& platformUser);

}  // namespace orb::dev
