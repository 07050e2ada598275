// The order of a replay. What each wave removes is in board_replay_removal.cpp.
#include "battle/screen/board_replay.hpp"

#include "battle/board/game_core_util.hpp"
#include "battle/effects/clear_eff_view.hpp"
#include "battle/match/game_mgr.hpp"
#include "battle/screen/battle_hud.hpp"
#include "battle/screen/game_core_view.hpp"
#include "cards/effects/aeon_effects.hpp"
#include "cards/effects/card_eff_view.hpp"
#include "cards/effects/cell_effects.hpp"
#include "engine/json/record.hpp"
#include "engine/log.hpp"

namespace orb {

// Wraps the playback in `guard` before starting it, so an exception thrown at any point of the
// awaited routine still leads to `endBattleSteps`.
void BoardReplay::run(Routine playback) {
    startRoutine(guard(std::move(playback)));
}

// The server's board is laid over the balls afterwards, so a playback that breaks off costs only its animation.
Routine BoardReplay::guard(Routine playback) {
    // Awaiting inside the try brings in failures from nested routines too, since their exceptions
    // travel up through each `co_await`.
    try {
        co_await playback;
    } catch (const std::exception& failure) {
        logUncaught("replay", failure);
        endBattleSteps();
    }
}

// Stops the routines first, so that no playback resumes on the emptied lists. It does not itself
// call `endBattleSteps`.
void BoardReplay::reset() {
    stopRoutines();
    changeCells.clear();
    effBalls.clear();
    frozenBalls.clear();
}

// Replays a whole turn in order: swap, cascade, world changes, shuffle, bombs, blades. The message
// is taken by value because the routine reads it again after each wait, when the caller's copy may
// be gone.
Routine BoardReplay::preSteps(BattleResp msg, bool previewed) {
    BallBoard& board = view_.board();
    bool special = false;
    // Fewer than two cells means that there was no swap to show. The pair stays in `changeCells`
    // until `endBattleSteps`, because the world effect reads it during the cascade.
    if (msg.changeCells.size() >= 2) {
        changeCells = {msg.changeCells[0], msg.changeCells[1]};
        special = checkIsSpecial(changeCells[0], changeCells[1]);
        if (!previewed) {
            board.showSwap(changeCells[0].coordinate(), changeCells[1].coordinate(), special);
            co_await seconds(GameBall::swapTime);
        }
    }

    // Only a special swap hands its two cells to the conversion; an ordinary one passes an empty
    // list.
    auto steps = GameCoreUtil::msgStepToGameStep(msg.battleSteps, special ? changeCells : std::vector<Cell>());
    Log::error("preSteps:{0}", writeRecord(steps));
    co_await runSteps(std::move(steps));

    // Runs after the cascade, when the balls have reached their final cells. A cell without a ball
    // is skipped.
    for (const auto& change : msg.worldsChange) {
        if (GameBall* ball = board.GetBall(change.changeCell)) ball->changeData(change.changeCell);
    }
    co_await shuffle(msg.board);
    if (msg.eternalBattle) co_await layAeonBombs(msg.eternalBattle->eternalBombs);
    if (msg.bladeBattle) co_await layBlades(msg.bladeBattle->addBlades);
    endBattleSteps();
}

// No swap belongs to a card or an item, so the steps are converted without swap cells. A missing
// `blade` is replaced by a default one, and `layBlades` returns at once if its list is empty.
void BoardReplay::preSkillSteps(std::vector<BattleSteps> steps, std::vector<mapMove> board,
                                std::optional<TheBlade> blade) {
    auto gameSteps = GameCoreUtil::msgStepToGameStep(steps);
    Log::error("preSkillSteps:{0}", writeRecord(gameSteps));
    run(runSkillTail(std::move(gameSteps), std::move(board), blade.value_or(TheBlade()).generateBladesAfterTrigger));
}

Routine BoardReplay::runSkillTail(std::vector<GameStep> steps, std::vector<mapMove> board, std::vector<Cell> blades) {
    co_await runSteps(std::move(steps), true);
    co_await shuffle(std::move(board));
    co_await layBlades(std::move(blades));
    endBattleSteps();
}

// Each step removes its waves one after another, then registers the new specials, adds the normal
// balls and waits for the falls. The specials must be registered before `calculateBallsPos`, so
// that the dictionary holds them when the falls are worked out.
Routine BoardReplay::runSteps(std::vector<GameStep> steps, bool exceptGarren) {
    BallBoard& board = view_.board();
    for (const GameStep& step : steps) {
        for (const DisStep& wave : step.disSteps) {
            const RemoveBallData rdata = removeBalls(wave);
            if (!rdata.boxPos.empty()) removeTreasureBall(rdata.boxPos);
            // Compares addresses to find the first wave, so `wave` must stay a reference; a copy
            // would never match. A step without waves shows no specials.
            if (&wave == &step.disSteps.front()) addEffBalls(step.addSpecialCells, exceptGarren);
            co_await seconds(rdata.waitTime);
        }
        realAddEffBalls();
        board.addNormalBalls(step.addNormalCells);
        board.calculateBallsPos();
        co_await seconds(board.runBallMoves());
    }
}

Routine BoardReplay::shuffle(std::vector<mapMove> board) {
    if (board.empty()) co_return;
    view_.board().resetBoard(board, true);
    co_await seconds(0.3f);
    view_.board().ballShake(0);
    // The wait grows with the side of the board: a side of 6 waits six shake intervals.
    co_await seconds(GameCoreView::size() * BallBoard::shakeInterval);
}

Routine BoardReplay::layAeonBombs(std::vector<Cell> bombs) {
    CardEffView::Instance()->showAeonAddSpecialBall(bombs);
    co_await seconds(AeonEffect::generateTime);
    view_.board().changeBallTempEff(bombs);
}

Routine BoardReplay::layBlades(std::vector<Cell> blades) {
    if (blades.empty()) co_return;
    CardEffView::Instance()->showBladeEff(blades);
    co_await seconds(BladeEffect::aniTime);
    view_.board().changeBallTempEff(blades);
}

// Clears the swap before handing control to `battleResult`, so nothing that follows sees the cells
// of this turn.
void BoardReplay::endBattleSteps() {
    view_.hud().showWorldMarkers();
    changeCells.clear();
    GameMgr::Instance()->battleResult();
}

// The new specials show at once but stay out of the dictionary, so the later waves of their step cannot remove them.
void BoardReplay::addEffBalls(const std::vector<Cell>& list, bool exceptGarren) {
    effBalls.clear();
    for (const Cell& cell : list) {
        if (exceptGarren && cell.specialEffects == SpecialEffect::garren) continue;
        GameBall& ball = view_.board().GenerateBall();
        ball.freshEff(cell, GameCoreView::size());
        ball.playShake("changTemp");
        effBalls.emplace_back(ball);
        // The first new special up to `rocket` in enum order uses up the extra move, so three
        // specials in one list show at most one marker.
        if (view_.canExtraMove && cell.specialEffects <= SpecialEffect::rocket) {
            ClearEffView::Instance()->showExtraMove(ball.node().worldPosition());
            view_.canExtraMove = false;
        }
    }
}

void BoardReplay::realAddEffBalls() {
    // `std::exchange` empties `effBalls` before the loop, so no ball is registered twice. A handle
    // that no longer leads to a ball is skipped.
    for (const auto& ball : std::exchange(effBalls, {})) {
        if (ball) view_.board().AddBallToDict(*ball);
    }
}

void BoardReplay::changeExtraMoveByDynamic() {
    view_.canExtraMove = false;
}

}  // namespace orb
