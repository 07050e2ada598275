// What a match costs and earns. The match service asks here, and knows nothing of inventories, tasks or seasons.
#pragma once

#include "devserver/core/hub.hpp"

namespace orb {
struct BattleEndPlayerInfo;
struct MatchReq;
}  // namespace orb

namespace orb::dev {

// One player's side of a finished match.
struct MatchOutcome {
    int roomType = 1;
    bool won = false;
    int score = 0;
    int opponentScore = 0;
    int cardsUsed = 0;
    int perksUsed = 0;
    int ballsCleared = 0;
    int specialsMade = 0;
};

// The `errorCode` for a search: 0 if the player may play this mode with this card.
int checkEntry(const Hub& hub, const Player& player, const MatchReq& request);

// When the match begins: uses up a copy of the card, or starts a free card's cool-down.
void chargeEntry(Hub& hub, Player& player, const MatchReq& request);

// When a perk has been played: uses up one, unless it is a default perk.
void chargePerk(Hub& hub, Player& player, int perkId);

// Grants the gains, pushes the new record and returns the player's half of the end record.
BattleEndPlayerInfo settleMatch(Hub& hub, Player& player, const MatchOutcome& outcome);

}  // namespace orb::dev
