/*
 * Places card animations on cells and runs them for a set time. The cell and hermit effects take
 * two calls: setData positions and holds the clip, then PlayEffect resumes it and starts the
 * countdown. Blade and bomb do both at once, while the justice beam is already counting down when
 * playEffect shows it.
 */
#include "cards/effects/cell_effects.hpp"

#include "battle/effects/effect_helpers.hpp"
#include "engine/timing/tween.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {

void CellEffect::setData(Vec2 pos) {
    node().position = pos;
    scaleToBoard();
    hold(*ani);
}

void CellEffect::PlayEffect() {
    showAndResume();
    countDown(length_, Until::BelowZero);
}

void HermitEffect::setData(Vec2 pos) {
    constexpr float fallHeight = 720;
    end = pos;
    node().position = pos + Vec2(0, fallHeight);
    scaleToBoard();
    hold(*ani);
}

void HermitEffect::PlayEffect() {
    showAndResume();
    tween::moveY(node(), end.y, disTime);
    countDown(aniTime, Until::BelowZero);
}

void JusticeEffect::setTriggerData(const Cell& c, bool isHorizontal) {
    constexpr int middle = 3;
    scaleToBoard();
    // The beam is centred on its line: a horizontal one for cell (5, 2) stands at (3, 2).
    placeOn(isHorizontal ? CellCoordinate{middle, c.y} : CellCoordinate{c.x, middle});
    Node& aniLine = ani->node();
    aniLine.rotation = isHorizontal ? 0 : 90;
    aniLine.position = isHorizontal ? Vec2(0, -30) : Vec2(30, 0);
    hold(*ani);
    countDown(aniTime);
}

void BladeEffect::setData(int x, int y) {
    placeOn({x, y});
    showAndPlay();
    countDown(aniTime, Until::BelowZero);
}

void BombEffect::setData(const Cell& cell) {
    placeOn(cell.coordinate());
    showAndPlay();
    countDown(aniTime);
}

}  // namespace orb
