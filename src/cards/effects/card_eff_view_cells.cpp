// The entries of the cards whose effects sit on cells.
#include "battle/effects/effect_helpers.hpp"
#include "battle/match/game_mgr.hpp"
#include "battle/screen/battle_places.hpp"
#include "cards/data/card_id.hpp"
#include "cards/effects/card_eff_view.hpp"
#include "cards/effects/card_effect_stock.hpp"

namespace orb {
namespace {

CellCoordinate placeOf(CellCoordinate cell) {
    return cell;
}
CellCoordinate placeOf(const Cell& cell) {
    return cell.coordinate();
}
CellCoordinate placeOf(const SourceCellAndChangeCellAfterUseProp& change) {
    return change.sourceCell.coordinate();
}

template <class T>
std::vector<Vec2> positionsOf(const std::vector<T>& cells) {
    std::vector<Vec2> positions;
    for (const T& cell : cells) positions.push_back(cellPosition(placeOf(cell)));
    return positions;
}

}  // namespace

void CardEffView::showStar(const std::vector<CellCoordinate>& cells) {
    announce(CardId::Star);
    showStarEff(positionsOf(cells));
}

void CardEffView::showStarEff(const std::vector<Vec2>& pos) {
    for (const Vec2 cell : pos) stock_->GetStarEffect().setData(stock_->starPos.worldPosition(), cell, false);
    after(StarEffect::delayTime, &CardEffView::realShowStarEff);
}

void CardEffView::realShowStarEff() {
    for (auto* star : stock_->starPool.out()) star->PlayEffect();
    hideAniAfter(StarEffect::hideTime);
}

void CardEffView::showThemperance(const std::vector<CellCoordinate>& cells) {
    announce(CardId::Themperance);
    showThemperanceEff(positionsOf(cells));
}

void CardEffView::showThemperanceEff(const std::vector<Vec2>& pos) {
    for (const Vec2 cell : pos) stock_->getThemperanceEffect().setData(cell);
    after(ThemperanceEffect::delayTime, &CardEffView::realShowThemperanceEff);
}

void CardEffView::realShowThemperanceEff() {
    for (auto* splash : stock_->themperancePool.out()) splash->PlayEffect();
    hideAniAfter(ThemperanceEffect::hideTime);
}

void CardEffView::showLovers(const Changes& cells) {
    announce(CardId::Lovers);
    showLoversEff(positionsOf(cells));
}

void CardEffView::showLoversEff(const std::vector<Vec2>& pos) {
    for (const Vec2 cell : pos) stock_->getLoversEffect().setData(cell);
    after(LoversEffect::delayTime, &CardEffView::realShowLoversEff);
}

void CardEffView::realShowLoversEff() {
    for (auto* heart : stock_->loversPool.out()) heart->PlayEffect();
    hideAniAfter(LoversEffect::hideTime);
}

void CardEffView::showSun(const std::vector<Cell>& cells) {
    announce(CardId::Sun);
    showSunEff(positionsOf(cells));
}

void CardEffView::showSunEff(const std::vector<Vec2>& pos) {
    for (const Vec2 cell : pos) stock_->getSunEffect().setData(cell);
    after(SunEffect::delayTime, &CardEffView::realShowSunEff);
}

void CardEffView::realShowSunEff() {
    for (auto* sun : stock_->sunPool.out()) sun->PlayEffect();
    hideAniAfter(SunEffect::hideTime);
}

void CardEffView::showHermit(const Changes& cells) {
    announce(CardId::Hermit);
    showHermitEff(positionsOf(cells));
    hideAniAfter(HermitEffect::hideTime);
}

void CardEffView::showHermitEff(const std::vector<Vec2>& pos) {
    for (const Vec2 cell : pos) stock_->getHermitEffect().setData(cell);
    after(HermitEffect::delayTime, &CardEffView::realShowHermitEff);
}

void CardEffView::realShowHermitEff() {
    for (auto* lantern : stock_->hermitPool.out()) lantern->PlayEffect();
}

void CardEffView::showJustice(const Cell& trigger) {
    announce(CardId::Justice);
    for (const bool isHorizontal : {false, true}) stock_->GetJusticeEffect().setTriggerData(trigger, isHorizontal);
    after(JusticeEffect::delayTime, &CardEffView::realShowJusticeEff);
}

void CardEffView::realShowJusticeEff() {
    for (auto* beam : stock_->justicePool.out()) beam->playEffect();
    hideAniAfter(JusticeEffect::hideTime);
}

void CardEffView::showMagicine(const std::vector<CellCoordinate>& cells, const std::vector<SpecialDisappear>& spes) {
    announce(CardId::Magicine);
    std::vector<Vec2> positions = positionsOf(cells);
    for (const auto& special : spes) positions.push_back(cellPosition(special.specialCell.coordinate()));
    showMagicineEff(positions);
}

void CardEffView::showMagicineEff(const std::vector<Vec2>& pos) {
    for (const Vec2 cell : pos) stock_->getMagicineEffect().setData(cell);
    after(MagicineEffect::delayTime, &CardEffView::realShowMagicineEff);
}

void CardEffView::realShowMagicineEff() {
    for (auto* hat : stock_->magicinePool.out()) hat->PlayEffect();
    hideAniAfter(MagicineEffect::hideTime);
}

void CardEffView::showHangedman(const std::vector<CellCoordinate>& cells) {
    announce(CardId::Hangedman);
    int column = -1, columnNumber = -1, rowNumber = -1;
    for (const CellCoordinate cell : cells) {
        if (cell.x != column) {
            column = cell.x;
            rowNumber = -1;
            stock_->getHangedmanPig().setData(column, ++columnNumber);
        }
        stock_->getHangedmanEffect().setData(cell, columnNumber, ++rowNumber);
    }
    showHangedmanEff();
}

void CardEffView::showHangedmanEff() {
    after(HangedmanEffect::delayTime, &CardEffView::realHangedmanEff);
}

void CardEffView::realHangedmanEff() {
    for (auto* pig : stock_->hPigPool.out()) pig->PlayEffect();
    for (auto* bite : stock_->hangedPool.out()) bite->PlayEffect();
    hideAniAfter(HangedmanEffect::hideTime);
}

void CardEffView::showDeath(const std::vector<CellCoordinate>& cells) {
    announce(CardId::Death);
    for (const auto [x, y] : cells) {
        DeathEffect& mark = stock_->getDeathEffect();
        mark.setData(x, y);
        mark.playEffect();
        stock_->getDeathGhost().setData(x, y);
    }
    after(DeathEffect::delayTime, &CardEffView::showDeathGhost);
}

void CardEffView::showDeathGhost() {
    for (auto* ghost : stock_->deathGPool.out()) ghost->playEffect();
}

void CardEffView::showPriestress(const std::vector<std::vector<Cell>>& cells) {
    showEff(CardId::Priestress);
    for (const auto& group : cells) {
        for (int index = 0; const Cell& cell : group) {
            stock_->GetPriestressEffect().setData(cell, index);
            stock_->GetPriestressLine().setData(cell, index++);
        }
    }
    showPriestressEff();
    hideAniAfter(PriestressEffect::hideTime);
}

void CardEffView::showPriestressEff() {
    for (auto* bloom : stock_->priestressEPool.out()) bloom->playEffect();
    for (auto* ray : stock_->priestressLPool.out()) ray->playEffect();
}

void CardEffView::showChariot(const std::vector<Chariot>& cells) {
    announce(CardId::Chariot);
    for (const Chariot& chariot : cells) stock_->getChariotEffect().setData(chariot);
    after(ChariotEffect::delayTime, &CardEffView::realShowChariotEff);
}

void CardEffView::realShowChariotEff() {
    for (auto* chariot : stock_->chariotPool.out()) chariot->playEffect();
    hideAniAfter(ChariotEffect::hideTime);
}

void CardEffView::showBomb(const Cell& cell) {
    stock_->bombEff.setData(cell);
}

void CardEffView::showPerk(int id, Vec2 target, float seconds) {
    const auto& slots = GameMgr::Instance()->selfRound() ? BattlePlaces::selfPerks : BattlePlaces::enemyPerks;
    stock_->perkEff.setData(id, (slots[0] + slots[1]) / 2.f, target, seconds);
}

}  // namespace orb
