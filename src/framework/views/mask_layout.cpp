/*
 * Builds the blocker and leaves it hidden until ShowMask is called.
 */
#include "framework/look/widgets.hpp"
#include "framework/views/mask.hpp"

namespace orb {

void Mask::build() {
    MaskImage = &look::shadow(node(), "MaskImage", 0.55f).node();
    HideMask();
}

}  // namespace orb
