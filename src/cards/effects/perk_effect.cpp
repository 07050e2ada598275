/*
 * Flies a perk's picture onto the board while a clip plays behind the same countdown. All the
 * timings are shares of the given length.
 */
#include "cards/effects/perk_effect.hpp"

#include "cards/data/card_util.hpp"
#include "engine/timing/tween.hpp"
#include "engine/ui/image.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {

void PerkEffect::build() {
    CardEffect::build();
    icon = &node().addChild("icon", Vec2(0), Vec2(132)).add<Image>();
}

// `seconds` must be above zero, as the clip's speed is its inverse. For 2 s the clip runs at half
// speed and the leap takes 0.8 s.
void PerkEffect::setData(int id, Vec2 from, Vec2 to, float seconds) {
    constexpr float flightShare = 0.4f, leap = 120, windUp = 24;
    icon->sprite = AtlasManager::Instance()->GetSprite(CardUtil::GetPerkIcon(id));
    node().position = from;
    node().scale = Vec2(0.5f);
    icon->node().rotation = -windUp;
    showAndPlay();
    // The clip is a second long.
    ani->Skeleton().timeScale = 1 / seconds;
    tween::jump(node(), to, leap, flightShare * seconds);
    tween::scale(node(), Vec2(1), flightShare * seconds).ease(Ease::OutBack);
    tween::rotate(icon->node(), windUp, seconds).ease(Ease::InBack);
    countDown(seconds);
}

}  // namespace orb
