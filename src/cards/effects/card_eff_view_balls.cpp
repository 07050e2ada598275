// The entries of the cards that move balls or make new ones.
#include <algorithm>

#include "battle/effects/effect_helpers.hpp"
#include "battle/screen/game_ball.hpp"
#include "cards/data/card_id.hpp"
#include "cards/effects/card_eff_view.hpp"
#include "cards/effects/card_effect_stock.hpp"
#include "engine/log.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {

using Stock = CardEffectStock;

void CardEffView::showMoon(const Balls& cells) {
    announce(CardId::Moon);
    for (GameBall* ball : cells) {
        // Each effect is made now but kept hidden, so that showMoonEff can start them all together
        // later.
        Stock::drawnFirst(Stock::makeForOneUse<MoonEffect>(stock_->moons, ball->node(), "moonEff")).setActive(false);
    }
}

void CardEffView::showMoonEff() {
    for (const auto& moon : stock_->moons) {
        // The cast relies on showMoon filling this list with MoonEffect objects only. Empty
        // entries are passed over.
        if (moon) static_cast<MoonEffect&>(*moon).PlayEffect();
    }
}

void CardEffView::recoverMoonEffs() {
    // showMoon sets no timer for its banner, so this call has to take it down along with the
    // effects.
    Stock::destroyAll(stock_->moons);
    hideAni();
}

void CardEffView::showEmperorEff() {
    announce(CardId::Emperor);
}

void CardEffView::showSingleEmperorEff(GameBall& b, const SourceCellAndChangeCellAfterUseProp& data) {
    auto& soldier = Stock::makeForOneUse<EmperorEffect>(stock_->soldiers, b.node(), "emperorEff");
    // setData must come first: it picks the direction and hides the soldier, and PlayEffect then
    // shows him. In the other order he would stay hidden.
    soldier.setData(data);
    soldier.PlayEffect();
}

void CardEffView::showWheel() {
    announce(CardId::Wheel);
    hideAniAfter(WheelEffect::hideTime);
}

void CardEffView::showWheelEff(const std::vector<mapMove>& cells) {
    stock_->GetWheelEffect().setData(cells);
}

void CardEffView::showLeangle() {
    announce(CardId::Leangle);
    // The banner is frozen after 3 seconds, not hidden, and stays up through the card until
    // endLeangleEff.
    stopAniAfter(LeangleEffect::stopTime);
}

void CardEffView::showLeangleColor(BallColor color) {
    stock_->leangUpBg.setActive(true);
    stock_->leangleLeaf.setActive(true);
    // The orange light's clip really is spelt that way.
    const bool orange = color == BallColor::orange;
    stock_->leangUpBg.Play(orange ? "light_ornge" : colorClip("light_", color, ColorWords::English), false);
    stock_->leangleLeaf.playAni(colorClip("yezi_", color, ColorWords::English));
}

void CardEffView::showLeangleEff(const Balls& balls) {
    for (GameBall* ball : balls) {
        Stock::drawnFirst(Stock::makeForOneUse<LeangleEffect>(stock_->leangleEffs, ball->node(), "leangleEff"));
    }
}

// Removes only the effects on the balls. The banner, its light and the leaves stay until
// endLeangleEff, which in turn leaves the ball effects alone.
void CardEffView::clearLeangleEffs() {
    Stock::destroyAll(stock_->leangleEffs);
}

void CardEffView::endLeangleEff() {
    stock_->leangUpBg.setActive(false);
    stock_->leangleLeaf.setActive(false);
    hideAni();
}

void CardEffView::showStrength() {
    announce(CardId::Strength);
    hideAniAfter(strengthHideTime);
}

void CardEffView::showGarren(const Balls& pBalls) {
    announce(CardId::Garren);
    for (const GameBall* ball : pBalls) {
        stock_->getGarrenEff().setData(stock_->garrenPos.worldPosition(), ball->node().worldPosition(),
                                       ball->gridType());
    }
    hideAniAfter(GarrenEffect::hideTime);
}

void CardEffView::showBlade() {
    announce(CardId::Blade);
    hideAniAfter(BladeEffect::hideTime);
}

void CardEffView::showBladeEff(const std::vector<Cell>& cells) {
    for (const Cell& cell : cells) stock_->getBladeEffect().setData(cell.x, cell.y);
}

void CardEffView::showAeon() {
    announce(CardId::Aeon);
    // Passing the clip's full hideTime gives a timeScale of 5 / 5 = 1, the normal pace.
    showAeonEff(AeonEffect::hideTime);
    hideAniAfter(AeonEffect::hideTime);
}

void CardEffView::showAeonEff(float time) {
    stock_->aeonEff.showAni(time);
}

void CardEffView::showAeonAddSpecialBall(const std::vector<Cell>& cells) {
    playSound("card-27-2");
    // Replays the clock's clip within the 0.7 seconds that the icons need to reach their cells, at
    // a timeScale of 5 / 0.7, about 7.1. showAni cancels the hide still pending from an earlier
    // run, so that one cannot cut this batch short.
    showAeonEff(AeonEffect::generateTime);
    for (const Cell& cell : cells) stock_->GetAeonIcon().setData(stock_->aeonPos, cell);
}

void CardEffView::showWorld(const Changes& cells) {
    const auto& anchors = stock_->worldPos;
    if (cells.size() > anchors.size()) {
        Log::error("Card playback: only {} of {} planets have an anchor", anchors.size(), cells.size());
    }
    // Limits the loop below to planets that have an anchor, so anchors[i] stays in range. With 5
    // cells and 3 anchors, the first 3 cells get an effect and the other 2 are only reported in
    // the log.
    const int count = static_cast<int>(std::min(cells.size(), anchors.size()));
    // The count chooses the banner's clip, so 3 planets play born_3. An empty list still plays
    // born_1, though no planet effect is created.
    showWorldUp(std::max(count, 1));
    playSound("card-28");
    for (int i = 0; i < count; ++i)
        stock_->getWorldEffect().setData(i, anchors[i]->worldPosition(), cells[i].changeCell);
    hideAniAfter(WorldEffect::hideTime);
}

}  // namespace orb
