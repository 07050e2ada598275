// The entries of the cards that spread from cell to cell.
#include "battle/board/game_util.hpp"
#include "battle/effects/effect_helpers.hpp"
#include "cards/data/card_id.hpp"
#include "cards/effects/card_eff_view.hpp"
#include "cards/effects/card_effect_stock.hpp"
#include "engine/timing/tween.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {

using Stock = CardEffectStock;

// The links are taken over into a member because showDevilBall reads them after this call has
// returned. Their positions must be filled in before showDevilEff hands the links on.
void CardEffView::showDevil(std::vector<DevilData> cells) {
    announce(CardId::Devil);
    devilDatas = std::move(cells);
    for (DevilData& link : devilDatas) link.pos = cellPosition({link.x, link.y});
    showDevilEff();
}

void CardEffView::showDevilEff() {
    for (const DevilData& link : devilDatas) {
        stock_->getDevilEffect().setData(link);
        stock_->GetDevilBubble().setData(link);
    }
    after(DevilEffect::delayTime, &CardEffView::showDevilBall);
    // The ball leaves at delayTime and flies for disTime, so the links start as it lands: with 1
    // and 0.5 seconds, at 1.5.
    after(DevilEffect::delayTime + DevilEffect::disTime, &CardEffView::realShowDevilEff);
}

void CardEffView::showDevilBall() {
    // Without links there is no target, and front() on an empty list is undefined.
    if (devilDatas.empty()) return;
    const Vec2 target = devilDatas.front().pos;
    Node& ball = stock_->devilAni.node();
    ball.setActive(true);
    stock_->devilAni.PlayOriginal();
    ball.setWorldPosition(stock_->devilPos.worldPosition());
    // The angle is counted from the ball's present position, so the ball must already stand at its
    // anchor.
    ball.rotation = GameUtil::countRotation(ball.position, target, 2);
    tween::move(ball, target, DevilEffect::disTime).then([&ball] { ball.setActive(false); });
}

void CardEffView::realShowDevilEff() {
    startAll(stock_->DevilPool);
    startAll(stock_->DevilBubblePool);
    hideAniAfter(DevilEffect::hideTime);
}

void CardEffView::recoverDevilEff() {
    stock_->DevilPool.recoverAll();
    stock_->DevilBubblePool.recoverAll();
}

void CardEffView::showHierophant() {
    announce(CardId::Hierophant);
    hideAniAfter(HierophantEffect::hideTime);
}

void CardEffView::showSingleHierophant(const HierophantData& data, GameBall& b) {
    Stock::makeForOneUse<HierophantEffect>(stock_->blessings, stock_->content, "hierophantEff").setData(data, b);
}

// Returns how long the lines take: the sum of what their setData calls return, times gridTime. Two
// segments returning 3 and 4 at 0.1 seconds make 0.7.
float CardEffView::showFool(const TheFool& data, const std::vector<FoolData>& fools) {
    announce(CardId::Fool);
    int total = 0;
    for (int index = 0; const FoolData& segment : fools) {
        total += stock_->GetFoolLine().setData(segment, data.color, index++);
    }
    for (const Cell& cell : data.colorEqualCells) {
        Stock::makeForOneUse<FoolBg>(stock_->foolBgs, stock_->bottomContent, "foolbg").setData(cell, data.color);
    }
    showFoolEff(fools);
    return FoolEffect::gridTime * total;
}

void CardEffView::showFoolEff(const std::vector<FoolData>& fools) {
    stock_->foolEff.setData(fools);
}

// The index is the segment's place in the list given to showFool. Nothing happens when no line
// that is out carries it.
void CardEffView::playFoolLine(int index) {
    for (FoolLine* line : stock_->foolLinePool.out()) {
        if (line->index() == index) return line->changeToStart();
    }
}

void CardEffView::endFool() {
    stock_->foolEff.recoverEff();
    stock_->foolLinePool.recoverAll();
    // The backgrounds come from no pool, so recovering the lines does not reach them.
    Stock::destroyAll(stock_->foolBgs);
    hideAni();
}

}  // namespace orb
