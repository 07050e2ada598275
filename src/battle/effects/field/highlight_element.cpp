#include "battle/effects/field/highlight_element.hpp"

#include "battle/effects/effect_helpers.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {

void HighlightElement::build() {
    ani = &addSkeleton("ani", "effect/Board/field/highlight_SkeletonData");
}

void HighlightElement::setData(BallColor color) {
    // The rule never picks the players' own colours.
    ani->Play(color < BallColor::green ? "" : colorClip("", color, ColorWords::Pinyin), true);
}

}  // namespace orb
