/*
 * Starts the clear effects of the board. `build` makes the pools and their layers; a show call
 * takes an object, gives it cells or points, and the object's own countdown carries it to its end.
 * Arrows, notes, rocket lines, blades and garrens later remove their balls through the replay
 * themselves, while a world clear has one routine here that removes its whole list at once.
 * `recoverAll` cuts short what is running, and `allRecovered` tells when nothing that it checks is
 * left.
 */
#include "battle/effects/clear_eff_view.hpp"

#include <algorithm>
#include <array>

#include "battle/board/ball_data.hpp"
#include "battle/effects/effect_helpers.hpp"
#include "battle/match/game_mgr.hpp"
#include "battle/screen/battle_places.hpp"
#include "battle/screen/game_ball.hpp"
#include "battle/screen/game_core_view.hpp"
#include "framework/tables/table_manager.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {
namespace {

constexpr Vec2 rocketPos{0, 250};
// For a single chest, then the left and the right of a pair.
constexpr std::array treasurePos{Vec2{0, 0}, Vec2{-190, 0}, Vec2{190, 0}};
// A wave's further chests go above and below the pair.
constexpr std::array spareTreasurePos{Vec2{0, 210}, Vec2{0, -210}};
constexpr float extraMoveTime = 1;
constexpr std::string_view hideExtraMoveCall = "hideExtraMove";
// Keeps the whole banner on screen over a ball at the board's side.
constexpr float extraMoveReach = 200;

Vec2 chestDestination(const std::vector<CellCoordinate>& cells, std::size_t index) {
    if (cells.size() == 1) return treasurePos[0];
    // From the third chest on the two spare places take turns: index 2 goes above, 3 below, and 4
    // above again.
    if (index >= 2) return spareTreasurePos[index % spareTreasurePos.size()];
    // The pair keeps its order from left to right. With x 5 and 2 the first chest goes right and
    // the second left; in a shared column the first goes right.
    const bool firstGoesLeft = cells[0].x < cells[1].x;
    return treasurePos[(index == 0) == firstGoesLeft ? 1 : 2];
}

HighlightEffect& highlight(GameBall& ball) {
    auto& glow = ball.node().spawn<HighlightEffect>("HighlightEffect");
    // As the first child it is drawn behind the rest of the ball.
    glow.node().moveToFirst();
    return glow;
}

}  // namespace

void ClearEffView::build() {
    node().ignoresInput = true;
    // Blade and garren effects are cut off at the board's edge; the other layers are not clipped
    // here.
    mskContent = &node().addChild("mskContent", Vec2(0), BattlePlaces::boardSize);
    mskContent->clipsChildren = true;
    bladePool = pools_.add<BladeClearEffect>(*mskContent, "BladeClearEffect");
    graeenPool = pools_.add<GraeenClearEffect>(*mskContent, "GraeenClearEffect");

    // Later siblings are drawn on top, so flights pass over the clears, and chests over both.
    Node& clears = node().addChild("clears");
    effPool = pools_.add<ClearEffect>(clears, "ClearEffect");
    burstPool = pools_.add<BurstEffect>(clears, "BurstEffect");
    worldPool = pools_.add<WorldClearEffect>(clears, "WorldClearEffect");

    Node& flights = node().addChild("flights");
    arrowPool = pools_.add<ArrowEffect>(flights, "ArrowEffect");
    cowboyPool = pools_.add<OrangeCowboy>(flights, "OrangeCowboy");
    rocketPool = pools_.add<RocketEffect>(flights, "RocketEffect");
    rocketLinePool = pools_.add<RocketLine>(flights, "RocketLine");
    addScorePool = pools_.add<AddScoreEff>(flights, "AddScoreEff");
    addEnergyPool = pools_.add<AddEnergyEff>(flights, "AddEnergyEff");

    treasurePool = pools_.add<TreasureChest>(node().addChild("chests"), "TreasureChest");
    hummerEff = &node().spawn<HummerEffect>("hummerEff");
    extraMoveAni = &SkeletonPlay::create(node(), "extraMoveAni", "effect/Board/banner/extra_move_SkeletonData");
    hideExtraMove();
}

void ClearEffView::showClearEffect(int id, Vec2 pos) {
    const auto row = TableManager::GetConfig<DetonateTbl>(id);
    // An id without a row in the table shows nothing.
    if (!row) return;
    ClearEffect& effect = GetClearEffect();
    // Sets the duration that `PlayEffect` counts down, so it comes first.
    effect.playByCfg(*row, pos, false);
    effect.PlayEffect();
}

void ClearEffView::showAddScore(float x, float y) {
    const bool selfRound = GameMgr::Instance()->selfRound();
    // Read once at the start, so a spark does not follow a goal that moves during its flight.
    const Vec2 end = (selfRound ? bluePos : redPos)->worldPosition();
    GetAddScoreEff().setData(x, y, end.x, end.y, selfRound);
}

void ClearEffView::showAddEnergy(float x, float y, bool isBlue) {
    const Vec2 end = (isBlue ? blueEnergyPos : redEnergyPos)->worldPosition();
    GetAddEnergyEff().setData(x, y, isBlue, end.x, end.y, false);
}

void ClearEffView::showCowBoyClearEffect(const SpecialDisappear& data) {
    const Vec2 start = cellPosition(data.specialCell.coordinate());
    // Each target gets a note of its own, which removes that one ball when it lands.
    for (const Cell& cell : data.specialDisappearCells) {
        OrangeCowboy& note = GetOrangeCowboy();
        note.setData(start.x, start.y, cell);
        note.playEffect();
    }
}

void ClearEffView::showTreasureClearEffect(const std::vector<CellCoordinate>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        TreasureChest& chest = GetTreasureChest();
        chest.setData(cells[i]);
        // The places are local to this view, but the chest flies between world points.
        chest.playEffect(node().toWorld()(chestDestination(cells, i)));
    }
}

void ClearEffView::showBurstClearEffect(int posX, int posY) {
    for (const BurstData& data : GenerateBurstData(posX, posY)) GetBurstEffect().setData(data);
}

// The cells up to two steps from the centre along its row and column, without the centre itself.
// Cells off the board are left out: on a side of 7, the corner 0,0 gives 1,0 and 0,1 with index 0,
// then 2,0 and 0,2 with index 1. A centre off the board gives none.
std::vector<BurstData> ClearEffView::GenerateBurstData(int x, int y) {
    const int side = boardSide();
    std::vector<BurstData> cross;
    if (x < 0 || x >= side || y < 0 || y >= side) return cross;
    for (int index = 0; index < 2; ++index) {
        const int d = index + 1;
        if (x - d >= 0) cross.push_back({x - d, y, index});
        if (x + d < side) cross.push_back({x + d, y, index});
        if (y - d >= 0) cross.push_back({x, y - d, index});
        if (y + d < side) cross.push_back({x, y + d, index});
    }
    return cross;
}

void ClearEffView::showArrowClearEffect(const SpecialDisappear& data, RemoveBallData& rdata) {
    ArrowEffect& arrow = GetArrowEffect();
    arrow.setData(data);
    // `aniTime` is the whole life only right after `setData`, since it adds the time left in the
    // wait to the flight.
    rdata.waitAtLeast(arrow.aniTime());
}

void ClearEffView::showHummerEff(CellCoordinate cell) {
    hummerEff->setData(cell);
}

void ClearEffView::showRocketEffect(const SpecialDisappear& data) {
    GetRocketEffect().setData(data.specialCell, rocketPos);
    // The lines are taken out together with the rocket and wait, hidden, until it has burst.
    for (const Cell& cell : data.specialDisappearCells) GetRocketLine().setData(rocketPos.x, rocketPos.y, cell);
}

void ClearEffView::showBaldeEffect(const SpecialDisappear& data) {
    getBladeClearEffect().setData(data.specialCell, data.specialDisappearCells);
}

void ClearEffView::showWorldEffect(const SpecialDisappear& data, const std::vector<Cell>& cells) {
    // With two cells the ball was dragged from the second to the first, and the marks start from
    // the second. Otherwise both are the world ball's own cell.
    const bool swapped = cells.size() >= 2;
    const CellCoordinate dragged = (swapped ? cells[0] : data.specialCell).coordinate();
    const CellCoordinate start = (swapped ? cells[1] : data.specialCell).coordinate();
    for (const Cell& cell : data.specialDisappearCells) {
        // The swapped cells get no mark, but they stay in the list that is removed below.
        if (cell.coordinate() != dragged && cell.coordinate() != start)
            GetWorldClearEffect().setData(start.x, start.y, cell);
    }
    startRoutine(clearWorldCells(data.specialDisappearCells));
}

// Takes the list by value, because the routine runs on after the caller's data may be gone.
Routine ClearEffView::clearWorldCells(std::vector<Cell> cells) {
    co_await seconds(WorldClearEffect::moveTime + WorldClearEffect::stayTime);
    GameCoreView::Instance()->replay().removeWorldEffBalls(cells);
}

void ClearEffView::showGarrenEffect(const SpecialDisappear& data, Vec2 pos) {
    GetGraeenClearEffect().setData(data, pos);
}

void ClearEffView::showExtraMove(Vec2 pos) {
    // A ball at x 320 gets its banner at 200; the height is left as it is.
    extraMoveAni->node().setWorldPosition({std::clamp(pos.x, -extraMoveReach, extraMoveReach), pos.y});
    extraMoveAni->setActive(true);
    extraMoveAni->PlayOriginal();
    // The banner is this move's now, and lasts its full time.
    cancelCalls(hideExtraMoveCall);
    callAfter(
        extraMoveTime, [this] { hideExtraMove(); }, hideExtraMoveCall);
}

void ClearEffView::hideExtraMove() {
    extraMoveAni->setActive(false);
}

void ClearEffView::showHightLightEff(GameBall& b, float time) {
    highlight(b).setData(time);
}

// This glow has no time limit, so it is remembered in `tmpHight` and replaced by the next one. The
// overload with a time keeps no handle, as its glow ends by itself.
void ClearEffView::showHightLightEff(GameBall& b) {
    hideHightLightEff();
    tmpHight = highlight(b);
}

void ClearEffView::hideHightLightEff() {
    // `tmpHight` is not reset here; `allRecovered` waits until it tests empty.
    if (tmpHight) tmpHight->hideEff();
}

void ClearEffView::recoverAll() {
    // Stopping the routines keeps a pending world clear from removing balls after this call. The
    // delayed call that hides the banner is dropped too, so the banner is hidden by hand below.
    stopRoutines();
    cancelCalls();
    pools_.recoverAll();
    hummerEff->recoverEff();
    hideExtraMove();
    hideHightLightEff();
}

bool ClearEffView::allRecovered() const {
    // The hammer, the banner and the lasting glow belong to no pool and are checked one by one.
    return pools_.outCount() == 0 && !hummerEff->activeSelf() && !extraMoveAni->activeSelf() && !tmpHight;
}

}  // namespace orb
