// The pieces that both wheel views are built from. Each is placed for a wheel whose axle is its parent's origin.
#pragma once

#include "engine/scene/node.hpp"

namespace orb {

class ClipPlayer;
class Skeleton;

namespace wheel {

inline constexpr const char* tickClip = "tick";

struct Paint {
    Color even, odd;
};
inline constexpr Paint blue{Color::rgb(0x4aa6ff), Color::rgb(0x2a56cf)};
inline constexpr Paint purple{Color::rgb(0xb56cff), Color::rgb(0x6a2fd0)};
inline constexpr Paint golden{Color::rgb(0xffb535), Color::rgb(0xd9482f)};

// The light behind the wheel and the foot under it.
void stand(Node& parent);

// A node whose y axis runs out through sector `index`. Turning the wheel by that many sectors brings it to the top.
Node& spoke(Node& parent, std::string name, int index, int sectors);

// A disc of 8 or of 12 sectors.
Node& disc(Node& parent, std::string name, int sectors, Paint paint);
void repaint(Node& disc, Paint paint);

// The rim and the hub. Returns the rim's lamps, whose clips are "idle" and "spin".
Skeleton& frame(Node& parent);

ClipPlayer& pointer(Node& parent, std::string name);

}  // namespace wheel
}  // namespace orb
