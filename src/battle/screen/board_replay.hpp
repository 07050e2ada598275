// Plays a result on the board: its removal waves, the falls between them and what follows the cascade. One replay runs
// at a time, and each ends in `endBattleSteps`.
#pragma once

#include "battle/board/ball_data.hpp"
#include "battle/board/game_step.hpp"
#include "engine/math.hpp"
#include "engine/scene/object.hpp"
#include "online/requests/battle_records.hpp"

namespace orb {

class GameBall;
class GameCoreView;

class BoardReplay : public Object {
public:
    explicit BoardReplay(GameCoreView& view) : view_(view) {}

    // Starts a playback. If it throws, the replay is ended for it, so that the turn goes on.
    void run(Routine playback);
    void reset();

    // `previewed` says that the board already shows the swap.
    Routine preSteps(BattleResp msg, bool previewed);
    // Starts the common end of a card or an item: its cascade, the shuffle, late blade balls, `endBattleSteps`.
    void preSkillSteps(std::vector<BattleSteps> steps, std::vector<mapMove> board, std::optional<TheBlade> blade = {});

    // The pieces of a replay, to be awaited. One that has nothing to do takes no time.
    Routine runSteps(std::vector<GameStep> steps, bool exceptGarren = false);
    Routine shuffle(std::vector<mapMove> board);
    Routine layAeonBombs(std::vector<Cell> bombs);
    Routine layBlades(std::vector<Cell> blades);
    void endBattleSteps();

    RemoveBallData removeBalls(const DisStep& step);
    void removeTreasureBall(const std::vector<CellCoordinate>& cells);
    void addEffBalls(const std::vector<Cell>& list, bool exceptGarren);
    void realAddEffBalls();
    // Takes the ball off the board, with its score and energy flyers. Null is skipped.
    void recoverBall(GameBall* ball);

    // Called by the effects when they reach the balls.
    void removeRocketEffBall(const Cell& c);
    void removeBladeEffBalls(const std::vector<Cell>& cells, const Cell& triger);
    void removeBallByCowBoyEff(const Cell& c);
    void removeWorldEffBalls(const std::vector<Cell>& cells);
    void removeGarrenBalls(const SpecialDisappear& data);
    void removeBallByFrozenEff(const std::vector<Cell>& cells);
    void recoverBallByFrozen(GameBall& frozenBall);
    // A plain cell's ball bursts and leaves; a special one waits for its own wave.
    void removePlainBall(const Cell& c);
    void changeExtraMoveByDynamic();

private:
    Routine guard(Routine playback);
    Routine runSkillTail(std::vector<GameStep> steps, std::vector<mapMove> board, std::vector<Cell> blades);
    void removeBallsBySpecial(const SpecialDisappear& data, RemoveBallData& rdata);
    void removeSpecialDisBalls(const std::vector<Cell>& cells);
    void highlightGarrenTargets(const SpecialDisappear& data);
    void burst(GameBall* ball);
    void showEnergy(const GameBall& ball);
    Vec2 positionOf(const Cell& cell) const;

    GameCoreView& view_;
    std::vector<Cell> changeCells;  // the swap being replayed, if any
    std::vector<Handle<GameBall>> effBalls;
    std::vector<Handle<GameBall>> frozenBalls;
};

}  // namespace orb
