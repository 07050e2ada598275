// The light that a trophy, a rank or a prize is shown with.
#pragma once

#include "engine/scene/node.hpp"

namespace orb {

// Turning rays and twinkling stars, `diameter` across. Add it before what it is to lie behind.
Node& honourLight(Node& parent, Vec2 at, float diameter);

}  // namespace orb
