// Which colour and sprite a ball is drawn with. On both phones the player's own colour looks blue and the opponent's
// red.
#pragma once

#include <string>

#include "online/requests/board_records.hpp"

namespace orb {

constexpr BallColor drawnColor(BallColor color, bool movesFirst) {
    if (color != BallColor::blue && color != BallColor::red) return color;
    return movesFirst == (color == BallColor::blue) ? BallColor::blue : BallColor::red;
}

// The name in the ball atlas, for a colour as it is drawn. Only a plain ball shows its field effect.
std::string ballSpriteName(BallColor drawn, SpecialEffect effect = SpecialEffect::ordinary,
                           FieldEffects field = FieldEffects::ordinary);

}  // namespace orb
