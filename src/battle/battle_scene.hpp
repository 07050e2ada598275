// The battle's share of the main scene.
#pragma once

namespace orb {

class Node;

// Adds the match manager, the battle screen, the matchmaking overlay and the result screen, all hidden. They cover
// whatever `parent` holds already.
void buildBattle(Node& parent, bool testButtons);

}  // namespace orb
