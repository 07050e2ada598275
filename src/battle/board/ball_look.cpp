/*
 * Names a ball's sprite from the numbers behind its enums.
 */
#include "battle/board/ball_look.hpp"

#include <fmt/format.h>

namespace orb {

std::string ballSpriteName(BallColor drawn, SpecialEffect effect, FieldEffects field) {
    const int color = static_cast<int>(drawn);
    // Colour 1 with field 2 gives "1_0_2"; with special effect 3 it gives "1_3", whatever the
    // field.
    if (field != FieldEffects::ordinary && effect <= SpecialEffect::ordinary) {
        return fmt::format("{0}_{1}_{2}", color, 0, static_cast<int>(field));
    }
    return fmt::format("{0}_{1}", color, static_cast<int>(effect));
}

}  // namespace orb
