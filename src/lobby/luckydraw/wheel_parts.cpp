/*
 * Assembles a wheel from pictures set around its axle. Sectors, rods and rim pieces share one
 * method: a spoke node at the axle is rotated, and its picture is shifted outward along the
 * spoke's own y axis. Pieces added later lie over earlier ones.
 */
#include "lobby/luckydraw/wheel_parts.hpp"

#include "engine/skeleton/skeleton.hpp"
#include "engine/timing/clip_player.hpp"
#include "framework/look/widgets.hpp"
#include "lobby/honour_light.hpp"

namespace orb::wheel {
namespace {

// These follow the drawings in assets/art/ui/wheel.svg.
constexpr float sectorMiddle = 155;
constexpr float rimMiddle = 310;
constexpr int rimPieces = 12;

}  // namespace

void stand(Node& parent) {
    honourLight(parent, {}, 1150);
    look::picture(parent, "Foot", "ui/wheel_foot", {0, -356});
}

Node& spoke(Node& parent, std::string name, int index, int sectors) {
    Node& node = parent.addChild(std::move(name));
    // Sector 3 of 12 sits at -90 degrees, which a wheel turned by 90 cancels.
    node.rotation = -360.f * static_cast<float>(index) / static_cast<float>(sectors);
    return node;
}

Node& disc(Node& parent, std::string name, int sectors, Paint paint) {
    Node& node = parent.addChild(std::move(name));
    const std::string sprite = "ui/wheel_sector_" + std::to_string(sectors);
    for (int i = 0; i < sectors; ++i) {
        Node& sector = spoke(node, "Sector", i, sectors);
        look::picture(sector, "Cloth", sprite, {0, sectorMiddle});
    }
    for (int i = 0; i < sectors; ++i) {
        // Odd steps of a doubled count fall midway between sectors: with 12, the first rod is step
        // 1 of 24, at -15 degrees.
        look::picture(spoke(node, "Boundary", 2 * i + 1, 2 * sectors), "Rod", "ui/wheel_rod", {0, sectorMiddle});
    }
    repaint(node, paint);
    return node;
}

void repaint(Node& disc, Paint paint) {
    // The colours alternate by child, so the sectors must come first among the children; the rods
    // after them have no cloth and change nothing.
    for (const auto& part : disc.children()) {
        if (Node* cloth = part->find("Cloth")) cloth->graphic()->color = paint.even;
        std::swap(paint.even, paint.odd);
    }
}

Skeleton& frame(Node& parent) {
    for (int i = 0; i < rimPieces; ++i) {
        look::picture(spoke(parent, "Rim", i, rimPieces), "Piece", "ui/wheel_rim", {0, rimMiddle});
    }
    look::picture(parent, "Hub", "ui/wheel_hub");
    return parent.spawn<Skeleton>("Lamps", "effect/UI/Wheel/lamps_SkeletonData");
}

ClipPlayer& pointer(Node& parent, std::string name) {
    Node& node = look::picture(parent, std::move(name), "ui/wheel_pointer", {0, 344}).node();
    node.pivot.y = 0.68f;
    // The pointer starts at -10, swings on to -24 and springs back past 0 before it settles.
    const Clip::Track flick{Clip::Rotation, {{0, -10}, {0.2f, -24, Ease::OutQuad}, {1, 0, Ease::OutBack}}};
    return node.add<ClipPlayer>(std::vector<Clip>{{tickClip, 0.25f, {flick}}});
}

}  // namespace orb::wheel
