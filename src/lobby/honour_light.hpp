// The light and the slow float that a trophy, a rank or a prize is shown with.
#pragma once

#include "engine/scene/node.hpp"

namespace orb {

// Turning rays and twinkling stars, `diameter` across. Add it before what it is to lie behind.
Node& honourLight(Node& parent, Vec2 at, float diameter);

// Makes the node rise and sink by `height` for as long as it is shown.
void hover(Node& node, float height = 6, float seconds = 3);

}  // namespace orb
