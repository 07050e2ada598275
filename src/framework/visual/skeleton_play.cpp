/*
 * Plays clips on the skeleton that shares the player's node; `create` builds the node with both.
 */
#include "framework/visual/skeleton_play.hpp"

#include <stdexcept>

namespace orb {

SkeletonPlay& SkeletonPlay::create(Node& parent, std::string name, std::string_view path, Vec2 position) {
    Node& node = parent.addChild(std::move(name), position);
    // The skeleton goes on first, so the player added next can find it from its first call.
    node.add<orb::Skeleton>(path);
    return node.add<SkeletonPlay>();
}

void SkeletonPlay::Play(std::string_view animationName, bool loop) {
    Skeleton().setAnimation(animationName, loop);
}

void SkeletonPlay::PlayOriginal() {
    Play(Skeleton().startingAnimation(), Skeleton().startingLoop());
}

void SkeletonPlay::Change(std::string_view animationName) {
    Play(animationName, false);
    Stop();
}

orb::Skeleton& SkeletonPlay::Skeleton() {
    // Looked up on first use and then kept, so the skeleton must stay on the node for as long as
    // the player is used.
    if (!skeleton_) skeleton_ = node().get<orb::Skeleton>();
    if (!skeleton_) throw std::logic_error("no skeleton on the node " + node().name());
    return *skeleton_;
}

}  // namespace orb
