// The framed, chequered ground of a board, for the battle screen and the tutorial.
#pragma once

namespace orb {

class Node;

void buildBoardBackground(Node& parent, int side);

}  // namespace orb
