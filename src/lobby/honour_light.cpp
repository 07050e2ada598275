#include "lobby/honour_light.hpp"

#include "engine/skeleton/skeleton.hpp"
#include "engine/timing/clip_player.hpp"

namespace orb {

Node& honourLight(Node& parent, Vec2 at, float diameter) {
    constexpr float drawnDiameter = 300;
    Node& light = parent.spawn<Skeleton>("Light", "effect/UI/Honour/light_SkeletonData").node();
    light.position = at;
    light.scale = Vec2(diameter / drawnDiameter);
    return light;
}

void hover(Node& node, float height, float seconds) {
    const Clip::Track rise{Clip::Y, {{0, 0}, {0.5f, height, Ease::InOutSine}, {1, 0, Ease::InOutSine}}};
    node.add<ClipPlayer>(std::vector<Clip>{{"hover", seconds, {rise}, true}}, "hover");
}

}  // namespace orb
