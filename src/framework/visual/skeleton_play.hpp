// Drives the skeleton on its node. It never waits: whoever plays a clip times its end.
#pragma once

#include "engine/skeleton/skeleton.hpp"

namespace orb {

class SkeletonPlay : public Component {
public:
    // A new child with a skeleton of that resource path (or none yet) and its player.
    static SkeletonPlay& create(Node& parent, std::string name, std::string_view path = {}, Vec2 position = Vec2(0));

    // From the first frame. After `Stop` it stays there until `Replay`.
    void Play(std::string_view animationName, bool loop = false);
    void PlayOriginal();
    // Shows the clip's first frame, held still.
    void Change(std::string_view animationName);
    void Stop() { Skeleton().timeScale = 0; }
    void Replay() { Skeleton().timeScale = 1; }

    orb::Skeleton& Skeleton();

private:
    orb::Skeleton* skeleton_ = nullptr;
};

}  // namespace orb
