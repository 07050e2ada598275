// Where things are on the battle screen, for the layout and for whatever flies to them. The board is centred on the
// screen, so its space and world space are the same.
#pragma once

#include "engine/math.hpp"

namespace orb::BattlePlaces {

inline constexpr Vec2 boardSize{700, 700};

inline constexpr Vec2 selfHead{-276, 548};
inline constexpr Vec2 enemyHead{276, 548};
inline constexpr Vec2 selfScore{-138, 558};
inline constexpr Vec2 enemyScore{138, 558};

inline constexpr Vec2 enemyPerks[] = {{-78, 432}, {-24, 432}};
inline constexpr Vec2 enemyCard{36, 432};
inline constexpr Vec2 enemyEnergy{140, 432};

inline constexpr Vec2 selfCard{-232, -505};
inline constexpr Vec2 selfEnergy{-30, -532};
inline constexpr Vec2 selfPerks[] = {{152, -515}, {272, -515}};

}  // namespace orb::BattlePlaces
