/*
 * Shows a flower at the start of a run and shoots the new ball from it to its column. The ball's
 * icon sprouts, draws back, darts to the target and rests there, one stageOver call per step. Its
 * four stages add up to 4.6 s, the length of the flower's countdown.
 */
#include "cards/effects/mepress_effects.hpp"

#include "battle/effects/effect_helpers.hpp"
#include "engine/timing/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace orb {

void MepressEffect::setData(int startX, int endX, int posY) {
    placeOn({startX, posY});
    scaleToBoard();
    hold(*ani, startX < endX ? "zuo" : "you");
    countDown(aniTime);
}

void MepressIcon::build() {
    icon = &node().spawn<Image>("icon");
    ptExtra = &node().addChild("ptExtra", {26, -26}).add<Text>();
}

void MepressIcon::setData(int startX, const Cell& cell) {
    _state = State::Born;
    endX = cell.x;
    isLeft = startX < cell.x;
    freshIcon(cell);
    scaleToBoard();
    placeOn({startX, cell.y});
}

void MepressIcon::freshIcon(const Cell& cell) {
    drawBall(*icon, cell);
    ptExtra->setNumber(cell.scoreInField);
    // A score of 1 or less shows no number.
    ptExtra->setActive(cell.scoreInField > 1);
}

void MepressIcon::playEffect() {
    constexpr float sproutTime = 0.5f;
    setActive(true);
    icon->node().scale = Vec2(0);
    tween::scale(icon->node(), Vec2(1), sproutTime).ease(Ease::OutBack);
    // Longer than the sprouting, so the icon has reached full size before it moves.
    countDown(bornTime);
}

void MepressIcon::stageOver() {
    constexpr float windUp = 50;
    switch (_state) {
        case State::Born:
            _state = State::Out;
            // Draws back away from the target: a ball bound for the right first moves 50 units
            // left, times the board scale.
            tween::moveX(node(), node().position.x + (isLeft ? -windUp : windUp) * boardScale(), outTime);
            return countDown(outTime);
        case State::Out:
            _state = State::In;
            // Only x is used, so the row passed here does not matter.
            tween::moveX(node(), cellPosition({endX, 0}).x, inTime);
            return countDown(inTime);
        case State::In: _state = State::Hide; return countDown(hideTime);
        case State::Hide: return recoverEff();
    }
}

}  // namespace orb
