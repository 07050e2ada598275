// The scene of the lobby and the battle.
#pragma once

#include "app/settings.hpp"

namespace orb {

class Node;

void buildMainScene(Node& root, const Settings& settings);

}  // namespace orb
