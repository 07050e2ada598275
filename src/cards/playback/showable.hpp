// A card's show walks between the cells that the server names and takes time for each, so a cell far off the board or
// an endless list would hold the match up.
#pragma once

#include "online/requests/battle_records.hpp"

namespace orb {

// Drops from the card's own fields, with a line in the log, every entry that is off the board and all beyond a
// boardful. The cascade is left as it is.
void keepShowable(UsePropResp& result);

}  // namespace orb
