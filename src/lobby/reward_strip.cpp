/*
 * Sets reward tiles side by side in a strip, shrinking them all by one factor when they would be
 * too wide.
 */
#include "lobby/reward_strip.hpp"

namespace orb {

RewardStrip& RewardStrip::create(Node& parent, std::string name, Vec2 at, Vec2 size, float justify) {
    return parent.addChild(std::move(name), at, size).add<RewardStrip>(justify);
}

void RewardStrip::build() {
    tiles_ = {node(),
              [](Node& strip) -> ShowItem& { return strip.spawn<ShowItem>("ShowItem", Vec2(0), strip.size.y); }};
}

void RewardStrip::show(const std::vector<RewardItem>& rewards) {
    const Vec2 room = node().size;
    // Adds 8% of the height as spacing. In a strip of 540 by 100, 3 tiles need 324 and keep their
    // size, while 10 need 1080 and shrink by half.
    const float pitch = room.y * 1.08f;
    const float needed = pitch * static_cast<float>(rewards.size());
    const float shrink = needed > room.x ? room.x / needed : 1;
    // Measured from the strip's centre. Those 3 tiles, centred, start at 216 * 0.5 - 270 = -162
    // and stand at -108, 0 and 108.
    float left = (room.x - needed * shrink) * justify_ - room.x / 2;
    tiles_.fill(rewards, [&](ShowItem& tile, const RewardItem& reward) {
        tile.BindItem(reward);
        tile.node().scale = Vec2(shrink);
        tile.node().position.x = left + pitch * shrink / 2;
        left += pitch * shrink;
    });
}

}  // namespace orb
