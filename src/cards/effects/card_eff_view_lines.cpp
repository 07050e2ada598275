// The entries of the cards that draw lines.
#include <cstdlib>
#include <set>

#include "battle/effects/effect_helpers.hpp"
#include "battle/match/game_mgr.hpp"
#include "battle/screen/game_ball.hpp"
#include "cards/data/card_id.hpp"
#include "cards/effects/card_eff_view.hpp"
#include "cards/effects/card_effect_stock.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {

// Prepares one sword and two beams for each cell of the runs, and returns the time until the last
// beam is done. The two lists hold plain pointers to pooled objects and are emptied first, so that
// none from an earlier card is started again.
float CardEffView::showJudge(const std::vector<JudgementData>& judges) {
    using Effect = JudgementEffect;
    auto& swords = stock_->judgeSwords;
    swords.clear();
    stock_->judgeLights.clear();

    int count = 0;
    for (const JudgementData& run : judges) {
        const bool row = run.type == JudgementData::Type::Row;
        for (const Vec2 cell : run.GetEffPos(boardSide())) {
            // The count runs on across the runs, so the swords alternate between the anchors over
            // the whole card: 0 left, 1 right, 2 left.
            const Node& anchor = count % 2 == 0 ? stock_->judgeLeftPos : stock_->judgeRightPos;
            swords.emplace_back(&stock_->getJudgementEffect())->setSwordPos(anchor.worldPosition(), cell, count++);
            // The beams run along the line of their run: right and left for a row, up and down
            // otherwise.
            for (const auto dir :
                 {row ? Effect::Beam::Right : Effect::Beam::Up, row ? Effect::Beam::Left : Effect::Beam::Down}) {
                stock_->judgeLights.emplace_back(&stock_->getJudgementEffect())->setLightPos(cell, dir);
            }
        }
    }
    // The total is known only when the last cell has been placed, hence the second pass.
    for (Effect* sword : swords) sword->setTotalSwordNum(count);

    // The local player's banner has been waiting since the aiming began, unless a lost connection has put it away.
    if (GameMgr::Instance()->selfRound() && stock_->upAni.activeSelf()) {
        resumeAni();
    } else {
        showEff(CardId::Judgement);
    }
    showJudgeEff();
    playSound("card-12-1");
    // Only the interval grows with the swords: three of them add three intervals, and the other
    // four spans count once.
    return Effect::delayTime + Effect::intervalTime * count + Effect::swordBornTime + Effect::swordMoveTime +
           Effect::lightTime;
}

void CardEffView::showJudgeEff() {
    after(JudgementEffect::delayTime, &CardEffView::realShowJudgeSword);
}

void CardEffView::realShowJudgeSword() {
    // Must come before the first sword plays, since countJudgeSword compares this count with the
    // number of swords.
    jsCount = 0;
    for (auto* sword : stock_->judgeSwords) sword->playEffect();
    hideAniAfter(JudgementEffect::hideTime);
}

// Expects one call for each sword. Of three swords, the first two calls return early and the third
// starts all the beams together; a further call passes the number and does nothing.
void CardEffView::countJudgeSword() {
    if (++jsCount != stock_->judgeSwords.size()) return;
    playSound("card-12-2");
    for (auto* beam : stock_->judgeLights) beam->playEffect();
}

void CardEffView::showTower(const std::vector<TowerData>& list, const std::vector<Cell>& cells) {
    announce(CardId::Tower);
    // The first cell sets the colour for every cell and line. The blue covers an empty cell list,
    // where front() would be undefined but lines may still have to be drawn.
    const BallColor color = cells.empty() ? BallColor::blue : drawnColor(cells.front().color);
    for (const Cell& cell : cells) stock_->getTowerEffect().setData(cell, color);
    for (const TowerData& line : list) stock_->getTowerLine().setData(line, color);
    // The icons are taken after the lines on purpose of order: both kinds move to the front of the
    // sibling list, so the later icons are drawn beneath the lines, and the effects above both.
    for (const Cell& cell : cells) stock_->getTowerBgIcon().setData(cell);
    cue<TowerEffect>(HideFrom::cue, &CardEffView::realTowerEff);
}

void CardEffView::realTowerEff() {
    startAll(stock_->towerEffPool, stock_->towerLinePool, stock_->towerIconPool);
}

void CardEffView::showArt(const std::vector<ArtData>& datas) {
    announce(CardId::Art);
    playSound("card-20-2");
    for (int index = 0; const ArtData& stroke : datas) {
        stock_->getArtLine().setData(stroke, index);
        // The line and the cells of a stroke share its index, so it is raised only in this second
        // call.
        showArtEff(stroke, index++);
    }
    hideAniAfter(ArtEffect::hideTime);
}

void CardEffView::showArtEff(const ArtData& data, int index) {
    // Both ends belong to the stroke: from 5 to 2 the length is 4 and the step -1, giving 5, 4, 3,
    // 2. A stroke of one cell has length 1.
    const int length = std::abs(data.endPos() - data.startPos()) + 1;
    const int step = data.endPos() < data.startPos() ? -1 : 1;
    for (int k = 0; k < length; ++k) {
        const int along = data.startPos() + step * k;
        const auto cell = data.isVertical() ? CellCoordinate{data.startX, along} : CellCoordinate{along, data.startY};
        stock_->GetArtEffect().setData(cell.x, cell.y, data.color, index, k, length);
    }
}

// Takes back the cell effects only; the lines of the strokes live in a pool of their own.
void CardEffView::hideArtEff() {
    stock_->artsPool.recoverAll();
}

void CardEffView::showArtLight(std::vector<CellCoordinate> list, CellCoordinate tar) {
    stock_->artLight.setData(std::move(list), tar);
}

// Each cell gets an effect that spans the whole run, from startX to endX at the cell's y, and an
// icon that is given the run's startX.
void CardEffView::showMepress(const std::vector<MepressData>& datas) {
    announce(CardId::Mepress);
    for (const MepressData& run : datas) {
        for (const Cell& cell : run.cells) {
            stock_->GetMepressEffect().setData(run.startX, run.endX, cell.y);
            stock_->GetMepressIcon().setData(run.startX, cell);
        }
    }
    cue<MepressEffect>(HideFrom::entry, &CardEffView::realShowMepress);
}

void CardEffView::realShowMepress() {
    startAll(stock_->mepressPool, stock_->mepressIconPool);
}

void CardEffView::showChalice() {
    showEff(CardId::Chalice);
    playSound("card-22-1");
    hideAniAfter(ChaliceEffect::hideTime);
}

void CardEffView::showChaliceEff(const Balls& balls) {
    playSound("card-22-2");
    std::set<int> columns;
    for (GameBall* ball : balls) {
        ball->playChaliceAni();
        // insert reports true only for a column not seen before, so balls at x 1, 1 and 4 give two
        // lines. A line takes its colour from the first ball of its column.
        if (columns.insert(ball->x()).second)
            stock_->GetChaliceLine().setData(ball->x(), boardSide(), ball->nextColor());
    }
}

}  // namespace orb
