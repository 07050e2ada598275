#include "cards/effects/aeon_effects.hpp"

#include "battle/effects/effect_helpers.hpp"
#include "engine/timing/tween.hpp"
#include "engine/ui/image.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {

void AeonEffect::showAni(float time) {
    cancelCalls();
    showAndPlay();
    // One clip serves the card and each later batch of bombs, at the pace that fills the time.
    ani->Skeleton().timeScale = hideTime / time;
    callAfter(time, [this] { hideEff(); });
}

void AeonIcon::build() {
    icon = &node().spawn<Image>("icon");
}

void AeonIcon::setData(const Node& startPos, const Cell& data) {
    constexpr float stayTime = 0.2f;
    node().setWorldPosition(startPos.worldPosition());
    freshIcon(data.color, data.specialEffects);
    setActive(true);
    tween::move(node(), cellPosition(data.coordinate()), AeonEffect::generateTime);
    countDown(AeonEffect::generateTime + stayTime);
}

void AeonIcon::freshIcon(BallColor color, SpecialEffect effect) {
    drawBall(*icon, {.color = color, .specialEffects = effect});
}

}  // namespace orb
