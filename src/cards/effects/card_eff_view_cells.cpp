// The entries of the cards whose effects sit on cells.
#include "battle/effects/effect_helpers.hpp"
#include "battle/match/game_mgr.hpp"
#include "battle/screen/battle_places.hpp"
#include "cards/data/card_id.hpp"
#include "cards/effects/card_eff_view.hpp"
#include "cards/effects/card_effect_stock.hpp"

namespace orb {
namespace {

// These overloads reduce each kind of list entry to the coordinate it stands on, so that one
// template serves the entries below. A new kind needs its overload here, above positionsOf: a name
// in an unnamed namespace is found only if it was declared before the template.
CellCoordinate placeOf(CellCoordinate cell) {
    return cell;
}
CellCoordinate placeOf(const Cell& cell) {
    return cell.coordinate();
}
// The place is that of the source cell held inside the change.
CellCoordinate placeOf(const SourceCellAndChangeCellAfterUseProp& change) {
    return change.sourceCell.coordinate();
}

// Keeps the order and any duplicates, so a cell listed twice gets two effects. An empty list gives
// an empty one: the callers then prepare nothing, yet still announce the card and set its cue.
template <class T>
std::vector<Vec2> positionsOf(const std::vector<T>& cells) {
    std::vector<Vec2> positions;
    for (const T& cell : cells) positions.push_back(cellPosition(placeOf(cell)));
    return positions;
}

}  // namespace

// The pattern of most entries here: announce the card, turn its cells into positions, set up one
// pooled object for each, and leave the start to a second method that is handed to cue.
void CardEffView::showStar(const std::vector<CellCoordinate>& cells) {
    announce(CardId::Star);
    showStarEff(positionsOf(cells));
}

void CardEffView::showStarEff(const std::vector<Vec2>& pos) {
    // Each star gets two points, the banner's star anchor and its own cell. The anchor is read as
    // a world position because it hangs from another parent than the pooled stars.
    for (const Vec2 cell : pos) stock_->GetStarEffect().setData(stock_->starPos.worldPosition(), cell, false);
    cue<StarEffect>(HideFrom::cue, &CardEffView::realShowStarEff);
}

void CardEffView::realShowStarEff() {
    // Works on the pool, not on a list of cells: the objects taken out during preparation are the
    // only record of what has to start.
    startAll(stock_->starPool);
}

void CardEffView::showThemperance(const std::vector<CellCoordinate>& cells) {
    announce(CardId::Themperance);
    showThemperanceEff(positionsOf(cells));
}

void CardEffView::showThemperanceEff(const std::vector<Vec2>& pos) {
    for (const Vec2 cell : pos) stock_->getThemperanceEffect().setData(cell);
    cue<ThemperanceEffect>(HideFrom::cue, &CardEffView::realShowThemperanceEff);
}

void CardEffView::realShowThemperanceEff() {
    startAll(stock_->themperancePool);
}

// The changes go through the placeOf overload that reads the source cell.
void CardEffView::showLovers(const Changes& cells) {
    announce(CardId::Lovers);
    showLoversEff(positionsOf(cells));
}

void CardEffView::showLoversEff(const std::vector<Vec2>& pos) {
    for (const Vec2 cell : pos) stock_->getLoversEffect().setData(cell);
    cue<LoversEffect>(HideFrom::cue, &CardEffView::realShowLoversEff);
}

void CardEffView::realShowLoversEff() {
    startAll(stock_->loversPool);
}

void CardEffView::showSun(const std::vector<Cell>& cells) {
    announce(CardId::Sun);
    showSunEff(positionsOf(cells));
}

void CardEffView::showSunEff(const std::vector<Vec2>& pos) {
    for (const Vec2 cell : pos) stock_->getSunEffect().setData(cell);
    cue<SunEffect>(HideFrom::cue, &CardEffView::realShowSunEff);
}

void CardEffView::realShowSunEff() {
    startAll(stock_->sunPool);
}

void CardEffView::showHermit(const Changes& cells) {
    announce(CardId::Hermit);
    showHermitEff(positionsOf(cells));
}

void CardEffView::showHermitEff(const std::vector<Vec2>& pos) {
    for (const Vec2 cell : pos) stock_->getHermitEffect().setData(cell);
    // Passes HideFrom::entry, where the other cue calls in this file pass HideFrom::cue.
    cue<HermitEffect>(HideFrom::entry, &CardEffView::realShowHermitEff);
}

void CardEffView::realShowHermitEff() {
    startAll(stock_->hermitPool);
}

void CardEffView::showJustice(const Cell& trigger) {
    announce(CardId::Justice);
    // The one trigger cell gets two objects, the first with isHorizontal false and the second with
    // it true.
    for (const bool isHorizontal : {false, true}) stock_->GetJusticeEffect().setTriggerData(trigger, isHorizontal);
    cue<JusticeEffect>(HideFrom::cue, &CardEffView::realShowJusticeEff);
}

void CardEffView::realShowJusticeEff() {
    startAll(stock_->justicePool);
}

// The special cells are added after the ordinary ones, so 2 cells and 1 special give 3 effects.
// The lists are not compared, and a cell in both gets two.
void CardEffView::showMagicine(const std::vector<CellCoordinate>& cells, const std::vector<SpecialDisappear>& spes) {
    announce(CardId::Magicine);
    std::vector<Vec2> positions = positionsOf(cells);
    for (const auto& special : spes) positions.push_back(cellPosition(special.specialCell.coordinate()));
    showMagicineEff(positions);
}

void CardEffView::showMagicineEff(const std::vector<Vec2>& pos) {
    for (const Vec2 cell : pos) stock_->getMagicineEffect().setData(cell);
    cue<MagicineEffect>(HideFrom::cue, &CardEffView::realShowMagicineEff);
}

void CardEffView::realShowMagicineEff() {
    startAll(stock_->magicinePool);
}

// Counts columns and the cells within them while walking the list once, so the cells of a column
// must stand next to each other; a column that returns later gets a second pig and a new number.
// For (2,5), (2,4), (6,1) the pigs get (2, 0) and (6, 1), and the cells get column and row numbers
// 0/0, 0/1 and 1/0. The starting -1 makes the first cell open a column.
void CardEffView::showHangedman(const std::vector<CellCoordinate>& cells) {
    announce(CardId::Hangedman);
    int column = -1, columnNumber = -1, rowNumber = -1;
    for (const CellCoordinate cell : cells) {
        if (cell.x != column) {
            column = cell.x;
            rowNumber = -1;
            stock_->getHangedmanPig().setData(column, ++columnNumber);
        }
        // Raised before use, so that the reset to -1 makes each column's first cell row 0.
        stock_->getHangedmanEffect().setData(cell, columnNumber, ++rowNumber);
    }
    showHangedmanEff();
}

void CardEffView::showHangedmanEff() {
    cue<HangedmanEffect>(HideFrom::cue, &CardEffView::realHangedmanEff);
}

void CardEffView::realHangedmanEff() {
    startAll(stock_->hPigPool, stock_->hangedPool);
}

// Runs in two steps without a cue: the marks play at once, while the ghosts are only prepared and
// wait for delayTime. That is why showDeathGhost starts the ghost pool alone.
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
    startAll(stock_->deathGPool);
}

// Starts its objects within the call and asks for the hiding of the banner itself, since it sets
// no cue that would carry a HideFrom.
void CardEffView::showPriestress(const std::vector<std::vector<Cell>>& cells) {
    showEff(CardId::Priestress);
    for (const auto& group : cells) {
        // Counts anew in each group: groups of 3 and 2 cells get 0, 1, 2 and 0, 1. The effect and
        // the line of a cell share a number, so the increment belongs in the second call.
        for (int index = 0; const Cell& cell : group) {
            stock_->GetPriestressEffect().setData(cell, index);
            stock_->GetPriestressLine().setData(cell, index++);
        }
    }
    showPriestressEff();
    hideAniAfter(PriestressEffect::hideTime);
}

void CardEffView::showPriestressEff() {
    startAll(stock_->priestressEPool, stock_->priestressLPool);
}

void CardEffView::showChariot(const std::vector<Chariot>& cells) {
    announce(CardId::Chariot);
    for (const Chariot& chariot : cells) stock_->getChariotEffect().setData(chariot);
    cue<ChariotEffect>(HideFrom::cue, &CardEffView::realShowChariotEff);
}

void CardEffView::realShowChariotEff() {
    startAll(stock_->chariotPool);
}

// There is a single bomb object and no banner: a second call gives new data to the same object.
void CardEffView::showBomb(const Cell& cell) {
    stock_->bombEff.setData(cell);
}

// The flight starts midway between the first two perk slots of the side whose round it is; slots
// at (0, 0) and (100, 40) would give (50, 20). Like the bomb, the perk has one object, which each
// call sets anew.
void CardEffView::showPerk(int id, Vec2 target, float seconds) {
    const auto& slots = GameMgr::Instance()->selfRound() ? BattlePlaces::selfPerks : BattlePlaces::enemyPerks;
    stock_->perkEff.setData(id, (slots[0] + slots[1]) / 2.f, target, seconds);
}

}  // namespace orb
