// The results of a robot opponent. The server sends them ahead, and each is released once its think time has run on the
// turn clock.
#pragma once

#include "online/requests/battle_records.hpp"

namespace orb {

class GameCoreView;

class RobotQueue {
public:
    explicit RobotQueue(GameCoreView& view) : view_(view) {}

    void addRobotStep(const BattleResp& data);
    void addRobotStep(const UsePropResp& data);
    void clearRobotSteps();

    // Think times count from the turn's full time, also when the server's clock comes in the middle of the turn.
    void startTurn();
    void robotContinue();
    // Once a frame of the robot's turn, while nothing is being played.
    void update();

    bool holdsNext() const;
    // Plays the next result without waiting for its think time.
    void releaseNext();

private:
    void endStall();

    GameCoreView& view_;
    std::vector<BattleResp> robotBattles;
    std::vector<UsePropResp> robotProps;
    float runStepTime = 0;  // the clock's value when the last result was due
    bool stalled_ = false;  // the clock stands until a missing result has been fetched
};

}  // namespace orb
