// The battle screen. It is made of the board, the replay, the turn input, the turn clock, the robot queue and the
// heads-up display, and keeps the counters that they share. The match manager hands it one result at a time.
#pragma once

#include "battle/screen/ball_board.hpp"
#include "battle/screen/board_replay.hpp"
#include "framework/core/singleton_behaviour.hpp"

namespace orb {

class BattleHud;
class RobotQueue;
class TurnClock;
class TurnInput;

class GameCoreView : public SingletonBehaviour<GameCoreView> {
public:
    static constexpr int size() { return GlobalDef::ROW_COUNT; }
    static constexpr float scaleNum() { return size() == 7 ? 1 : 0.875f; }

    explicit GameCoreView(bool testButtons = false);
    ~GameCoreView() override;

    BallBoard& board() const { return *board_; }
    BoardReplay& replay() const { return *replay_; }
    TurnInput& input() const { return *input_; }
    TurnClock& clock() const { return *clock_; }
    RobotQueue& robot() const { return *robot_; }
    BattleHud& hud() const { return *hud_; }

    int msgIndex = -1;  // of the last result played
    int roundNum = 0;   // actions per turn
    int leftNum = 0;    // actions that the mover has left
    int roundTotal = 0;
    int curRound = 1;
    int worldNum = 0;           // world balls that the mover holds
    bool canExtraMove = false;  // the extra-move banner may still show in this result
    bool canAddEnergy = false;  // removed balls of a player's colour show their energy in this result
    bool RBEnegry = false;      // both players' colours feed the mover's energy

    void initRuleItem(const std::vector<RuleItem>& rules);
    void initSkill(const CardInfo& self, const CardInfo& enemy);
    void initBoardData(const std::vector<Cell>& cells, int actionsPerTurn, int totalRound, int roundTime);
    void ExitGame();

    // Each takes the result that is next in order.
    void MoveSuccess(const BattleResp& msg);
    void MoveFail(const std::vector<Cell>& balls, int index);
    void UseSkill(const UsePropResp& data);
    void UseSkillFail(const UsePropResp& data);

    // The server's clock, in milliseconds; without them, the robot's full turn.
    void setRemainTime(int time);
    void setRemainTime();

    void enterNewRound(int round, bool isDraw);
    void enterNextNum(int num);
    // Returns the seconds until the banner and the board's shake are over.
    float showRoundTip(bool isDraw);
    void showEnd(const std::optional<BattleEnd>& data);

protected:
    void build() override;
    void awake() override;
    void update() override;

private:
    void beginResult(int index);
    void runSkillSteps(const UsePropResp& data, bool previewed);
    Routine swapBack(std::vector<Cell> cells, bool special);
    Routine sweep(bool isWin);

    bool testButtons_;
    BallBoard* board_ = nullptr;
    BattleHud* hud_ = nullptr;
    std::unique_ptr<BoardReplay> replay_;
    std::unique_ptr<TurnInput> input_;
    std::unique_ptr<TurnClock> clock_;
    std::unique_ptr<RobotQueue> robot_;
};

}  // namespace orb
