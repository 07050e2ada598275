// What one removal wave takes off the board, at once or when an effect reaches it.
#include "battle/board/game_core_util.hpp"
#include "battle/board/game_util.hpp"
#include "battle/effects/clear_eff_view.hpp"
#include "battle/effects/effect_helpers.hpp"
#include "battle/effects/game_field_mgr.hpp"
#include "battle/match/game_mgr.hpp"
#include "battle/screen/board_replay.hpp"
#include "battle/screen/game_core_view.hpp"

namespace orb {
namespace {

// Passed to `showClearEffect` for plain bursts, where special cells pass the number of their
// effect.
constexpr int plainClearEffect = 0;
constexpr float garrenHighlightTime = 1.8f;

// A range test, so the arrow values must stay together in the enum, from `arrowUp` to
// `arrowRight`.
bool isArrow(SpecialEffect effect) {
    return effect >= SpecialEffect::arrowUp && effect <= SpecialEffect::arrowRight;
}

}  // namespace

// Takes off what goes at once, starts the effects that remove the rest later, and returns the wait
// and the box cells that `runSteps` needs.
RemoveBallData BoardReplay::removeBalls(const DisStep& step) {
    RemoveBallData rdata;
    std::vector<SpecialEffect> kinds;
    for (const CellCoordinate cell : step.grids) {
        // Judges the ball by its own data, since `grids` holds only coordinates. A special ball
        // among them stays.
        if (const GameBall* ball = view_.board().GetBall(cell)) removePlainBall(ball->data());
    }
    if (!step.grids.empty()) kinds.push_back(SpecialEffect::ordinary);

    for (const SpecialDisappear& special : step.disSpes) {
        removeBallsBySpecial(special, rdata);
        const SpecialEffect kind = special.specialCell.specialEffects;
        // Keeps one entry for each kind, so a plain group with two rockets plays two sounds, not
        // three.
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    }
    for (const SpecialEffect kind : kinds) playClearSound(kind);

    GameFieldMgr::Instance()->removeField(step.disFrames, rdata);
    return rdata;
}

// The order of the tests matters: a frozen cell plays only its frozen effect, even if it also
// holds a rocket. Rocket, cowboy, arrow and the last branch take the firing ball off here; blade
// and garren leave it for `removeBladeEffBalls` and `removeGarrenBalls`.
void BoardReplay::removeBallsBySpecial(const SpecialDisappear& data, RemoveBallData& rdata) {
    ClearEffView& clearView = *ClearEffView::Instance();
    const Cell& cell = data.specialCell;
    GameBall* ball = view_.board().GetBall(cell);

    if (cell.frozen) {
        if (ball) ball->playFrozenEff(data.specialDisappearCells);
        rdata.waitAtLeast(RemoveWaitTime::frozenTime);
    } else if (cell.specialEffects == SpecialEffect::rocket) {
        clearView.showRocketEffect(data);
        recoverBall(ball);
        rdata.waitAtLeast(RemoveWaitTime::rocketTime);
    } else if (cell.specialEffects == SpecialEffect::blade) {
        clearView.showBaldeEffect(data);
        rdata.waitAtLeast(RemoveWaitTime::baldeTime);
    } else if (cell.specialEffects == SpecialEffect::cowboy) {
        clearView.showCowBoyClearEffect(data);
        recoverBall(ball);
        rdata.waitAtLeast(RemoveWaitTime::cowboyTime);
    } else if (cell.color == BallColor::world) {
        if (ball) ball->showWorldEncircle();
        // `changeCells` is empty when no swap led to this wave, as after a card.
        clearView.showWorldEffect(data, changeCells);
        rdata.waitAtLeast(RemoveWaitTime::worldTime);
    } else if (cell.color == BallColor::box) {
        // Boxes are only collected here; `runSteps` passes them together to `removeTreasureBall`
        // once the wave has been started.
        rdata.boxPos.push_back(cell.coordinate());
        rdata.waitAtLeast(RemoveWaitTime::treasureTime);
    } else if (cell.specialEffects == SpecialEffect::garren) {
        highlightGarrenTargets(data);
        clearView.showGarrenEffect(data, positionOf(cell));
        rdata.waitAtLeast(RemoveWaitTime::garrenTime);
    } else if (isArrow(cell.specialEffects)) {
        clearView.showArrowClearEffect(data, rdata);
        recoverBall(ball);
    } else {
        // The position is read before `recoverBall` destroys the ball that it comes from.
        clearView.showClearEffect(static_cast<int>(cell.specialEffects), positionOf(cell));
        recoverBall(ball);
        removeSpecialDisBalls(data.specialDisappearCells);
    }
}

void BoardReplay::highlightGarrenTargets(const SpecialDisappear& data) {
    for (const Cell& cell : data.specialDisappearCells) {
        GameBall* ball = view_.board().GetBall(cell);
        // Targets in the garren's own row or column get no highlight. With the garren at (3, 4), a
        // target at (5, 6) is lit, while (3, 6) and (5, 4) are not.
        if (ball && cell.x != data.specialCell.x && cell.y != data.specialCell.y) {
            ClearEffView::Instance()->showHightLightEff(*ball, garrenHighlightTime);
        }
    }
}

// The ball of a special swap has slid off its cell, and fires from where it stands.
Vec2 BoardReplay::positionOf(const Cell& cell) const {
    const GameBall* ball = view_.board().GetBall(cell);
    return ball ? ball->node().position : GameUtil::countBallPos(cell.coordinate(), GameCoreView::size());
}

// The flyers start from the ball's position, so they come before `destroy`. The pointer must not
// be used after this call.
void BoardReplay::recoverBall(GameBall* ball) {
    if (!ball) return;
    showEnergy(*ball);
    ball->disBall();
    ball->node().destroy();
}

void BoardReplay::burst(GameBall* ball) {
    if (!ball) return;
    // Reads the position first, because `recoverBall` destroys the ball.
    ClearEffView::Instance()->showClearEffect(plainClearEffect, ball->node().position);
    recoverBall(ball);
}

void BoardReplay::showEnergy(const GameBall& ball) {
    const GameMgr& match = *GameMgr::Instance();
    const BallColor drawn = match.drawnColor(ball.gridType());
    if (!view_.canAddEnergy || (drawn != BallColor::blue && drawn != BallColor::red)) return;

    // Blue counts as the mover's colour in the own round and red in the enemy's. In the own round
    // a red ball gives false == true, so it yields energy only if `RBEnegry` is set.
    const bool moversColor = (drawn == BallColor::blue) == match.selfRound();
    if (!moversColor && !view_.RBEnegry) return;
    const Vec2 at = ball.node().worldPosition();
    ClearEffView::Instance()->showAddEnergy(at.x, at.y, match.selfRound());
}

// The test uses the cell passed in, not the ball on the board. A missing ball is harmless, as
// `burst` skips null.
void BoardReplay::removePlainBall(const Cell& c) {
    if (!GameCoreUtil::isSpecialEff(c)) burst(view_.board().GetBall(c));
}

void BoardReplay::removeSpecialDisBalls(const std::vector<Cell>& cells) {
    for (const Cell& cell : cells) removePlainBall(cell);
}

void BoardReplay::removeRocketEffBall(const Cell& c) {
    removePlainBall(c);
}

// The firing ball goes without the special test, which would otherwise keep it on the board.
void BoardReplay::removeBladeEffBalls(const std::vector<Cell>& cells, const Cell& triger) {
    recoverBall(view_.board().GetBall(triger));
    removeSpecialDisBalls(cells);
}

// Spares specials as `removePlainBall` does, but plays no burst.
void BoardReplay::removeBallByCowBoyEff(const Cell& c) {
    if (!GameCoreUtil::isSpecialEff(c)) recoverBall(view_.board().GetBall(c));
}

void BoardReplay::removeWorldEffBalls(const std::vector<Cell>& cells) {
    for (const Cell& cell : cells) {
        // Unlike the other removals, this one takes special balls too; only frozen cells are
        // spared.
        if (!cell.frozen) burst(view_.board().GetBall(cell));
    }
}

void BoardReplay::removeGarrenBalls(const SpecialDisappear& data) {
    recoverBall(view_.board().GetBall(data.specialCell));
    for (const Cell& cell : data.specialDisappearCells) {
        if (!GameCoreUtil::isExceptSpecialEff(cell, SpecialEffect::garren)) burst(view_.board().GetBall(cell));
    }
}

// The balls leave the dictionary now but stay visible, held in `frozenBalls` until
// `recoverBallByFrozen` bursts them. A cell listed by two frozen balls is not held twice, because
// the second lookup no longer finds its ball.
void BoardReplay::removeBallByFrozenEff(const std::vector<Cell>& cells) {
    for (const Cell& cell : cells) {
        GameBall* ball = view_.board().GetBall(cell);
        if (!ball || GameCoreUtil::isSpecialEff(cell)) continue;
        view_.board().removeFromDict(*ball);
        frozenBalls.emplace_back(ball);
    }
}

// The thawed ball gives its energy but stays on the board. The list is shared, so the first ball
// to thaw bursts all those held so far.
void BoardReplay::recoverBallByFrozen(GameBall& frozenBall) {
    showEnergy(frozenBall);
    for (const auto& ball : std::exchange(frozenBalls, {})) burst(ball.get());
}

void BoardReplay::removeTreasureBall(const std::vector<CellCoordinate>& cells) {
    for (const CellCoordinate cell : cells) recoverBall(view_.board().GetBall(cell));
    ClearEffView::Instance()->showTreasureClearEffect(cells);
}

}  // namespace orb
