/*
 * Spawns the light's skeleton under the parent and scales it from its drawn size: 600 across gives
 * 2.
 */
#include "lobby/honour_light.hpp"

#include "engine/skeleton/skeleton.hpp"

namespace orb {

Node& honourLight(Node& parent, Vec2 at, float diameter) {
    constexpr float drawnDiameter = 300;
    Node& light = parent.spawn<Skeleton>("Light", "effect/UI/Honour/light_SkeletonData").node();
    light.position = at;
    light.scale = Vec2(diameter / drawnDiameter);
    return light;
}

}  // namespace orb
