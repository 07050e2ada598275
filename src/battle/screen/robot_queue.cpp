/*
 * Hands a robot's results to GameMgr one at a time, in the order of their messageIndex. Moves and
 * props lie in two lists but share one numbering, so the next to play is view_.msgIndex + 1 in
 * whichever list holds it. While the clock runs, update waits for that result or releases it. When
 * only later ones are held, it stops the clock and requests the gap, and the next arrival starts
 * the clock again.
 */
#include "battle/screen/robot_queue.hpp"

#include "battle/match/game_mgr.hpp"
#include "battle/screen/game_core_view.hpp"
#include "battle/screen/turn_clock.hpp"
#include "engine/log.hpp"

namespace orb {
namespace {

template <class Result>
const Result* withIndex(const std::vector<Result>& queue, int index) {
    const auto found = std::find_if(queue.begin(), queue.end(), [&](const auto& r) { return r.messageIndex == index; });
    return found == queue.end() ? nullptr : &*found;
}

template <class Result>
bool holdsLaterThan(const std::vector<Result>& queue, int index) {
    return std::any_of(queue.begin(), queue.end(), [&](const auto& r) { return r.messageIndex > index; });
}

template <class Result>
void enqueue(std::vector<Result>& queue, const Result& result, int lastPlayed) {
    std::erase_if(queue, [&](const auto& r) { return r.messageIndex <= lastPlayed; });
    // A repeat of a result still held is dropped, and the first copy stays.
    if (!withIndex(queue, result.messageIndex)) queue.push_back(result);
}

}  // namespace

void RobotQueue::addRobotStep(const BattleResp& data) {
    enqueue(robotBattles, data, view_.msgIndex);
    endStall();
}

void RobotQueue::addRobotStep(const UsePropResp& data) {
    enqueue(robotProps, data, view_.msgIndex);
    endStall();
}

void RobotQueue::endStall() {
    if (stalled_) robotContinue();
}

void RobotQueue::clearRobotSteps() {
    robotBattles.clear();
    robotProps.clear();
}

void RobotQueue::startTurn() {
    runStepTime = view_.clock().fullTurn();
    stalled_ = false;
}

void RobotQueue::robotContinue() {
    stalled_ = false;
    view_.clock().resume();
}

bool RobotQueue::holdsNext() const {
    return withIndex(robotBattles, view_.msgIndex + 1) || withIndex(robotProps, view_.msgIndex + 1);
}

void RobotQueue::update() {
    TurnClock& clock = view_.clock();
    if (!clock.running()) return;

    const int next = view_.msgIndex + 1;
    const BattleResp* move = withIndex(robotBattles, next);
    const UsePropResp* skill = withIndex(robotProps, next);
    if (move || skill) {
        const ThinkTimeInfo think = (move ? move->thinkTimeInfo : skill->thinkTimeInfo).value_or(ThinkTimeInfo());
        // The clock counts down, so thinking is subtracted: with runStepTime at 29, a time of 3000
        // falls due at 26, and a following 2000 at 24. The floor of 0 releases an overlong one
        // when the bar is empty.
        const float due = std::max(runStepTime - static_cast<float>(think.time) / 1000, 0.f);
        if (clock.secondsLeft() > due) return;
        // Keeps the due value and not the clock's reading, so a late frame does not delay the
        // results after it.
        runStepTime = due;
        releaseNext();
    } else if (holdsLaterThan(robotBattles, next) || holdsLaterThan(robotProps, next)) {
        // A stopped clock makes update return at its first check, so the gap is requested once and
        // not every frame.
        clock.stop();
        stalled_ = true;
        clearRobotSteps();
        GameMgr::Instance()->sendRoomBattle(next);
    }
}

// Each is played from a copy, since a result that ends the match empties the queue.
void RobotQueue::releaseNext() {
    const int next = view_.msgIndex + 1;
    if (const BattleResp* move = withIndex(robotBattles, next)) {
        GameMgr::Instance()->play(BattleResp(*move));
    } else if (const UsePropResp* skill = withIndex(robotProps, next)) {
        const auto listIndex = skill - robotProps.data();
        if (skill->success) {
            Log::info("444444realIndex:{0},listIndex:{1},msgIndex:{2}", next, listIndex, view_.msgIndex);
        } else {
            Log::info("UsePropResp Errcode:{0}", skill->errCode);
        }
        GameMgr::Instance()->play(UsePropResp(*skill));
    }
}

}  // namespace orb
