// Plays a skill result: the card's or the item's own show, then the server's cascade.
#pragma once

#include "engine/timing/routine.hpp"
#include "online/requests/battle_records.hpp"

namespace orb {

class GameCoreView;

// Whatever the result holds or lacks, the turn is handed back exactly once. `previewed` says that the board
// already shows the swap that the skill was aimed with.
Routine playSkill(GameCoreView& view, UsePropResp result, bool previewed);

}  // namespace orb
