// Plays the client against the session's own server, with that server's help: it hands out cards and knows good moves.
#pragma once

#include "drive/driver.hpp"
#include "drive/session.hpp"

namespace orb::drive {

// Logs in as a player who has seen the tutorial; `prepare` may change him before the lobby is built.
void enterLobby(Session& session, Driver& driver, const std::function<void(dev::Player&)>& prepare = {});

// Gives the player one of each, and puts the perks in his slots.
void equip(Session& session, Driver& driver, int card, int perk1, int perk2);

// Runs until the player may move (true) or the battle screen has closed (false).
bool awaitTurn(Driver& driver, double atMost = 180);

void playBestMove(Session& session, Driver& driver);
// Presses the skill's button and aims it. Fails if it has no use on this board.
void playSkill(Session& session, Driver& driver, std::string_view button, int id);

}  // namespace orb::drive
