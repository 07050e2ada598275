// The order of a match's results, and the turn and its clock after each of them.
#include "battle/effects/game_field_mgr.hpp"
#include "battle/match/game_mgr.hpp"
#include "battle/screen/battle_hud.hpp"
#include "battle/screen/game_core_view.hpp"
#include "battle/screen/robot_queue.hpp"
#include "battle/screen/turn_input.hpp"
#include "engine/log.hpp"
#include "framework/events/event_dispatcher.hpp"
#include "online/requests/tcp_manager.hpp"

namespace orb {
namespace {

constexpr int fetchRepeats = 5;
constexpr float fetchPause = 1;
constexpr float clockRequestDelay = 0.2f;

GameCoreView& view() {
    return *GameCoreView::Instance();
}

int nextIndex() {
    return view().msgIndex + 1;
}

template <class Result>
std::optional<Result> readResult(const BattleMessage& message) {
    auto result = readRecord<Result>(message.message);
    if (result) result->messageIndex = message.index;
    return result;
}

}  // namespace

bool GameMgr::busy() const {
    return match_.phase != Phase::Waiting || !match_.msgs.empty();
}

void GameMgr::BattleRespCall(const BattleResp& resp, bool isContinueBattle) {
    route(resp, BattleMessage::moveResult, isContinueBattle);
}

void GameMgr::UsePropRespCall(const UsePropResp& resp, bool isContinueBattle) {
    route(resp, BattleMessage::skillResult, isContinueBattle);
}

template <class Result>
void GameMgr::route(const Result& resp, int messageType, bool isContinueBattle) {
    if (match_.phase == Phase::None || match_.phase == Phase::Over) return;
    RobotQueue& robot = view().robot();
    const bool early = resp.messageIndex > nextIndex();

    if (isRobot() && resp.thinkTimeInfo) {
        robot.addRobotStep(resp);
        // The robot has answered a result that never came, and its queue is not looked at before its turn.
        const bool missed = early && selfRound() && !busy() && !robot.holdsNext();
        if (missed && !isContinueBattle && !match_.fetching) sendRoomBattle(nextIndex());
        return;
    }

    const bool itsTurn = isContinueBattle || !busy();
    const bool behindRobot = early && robot.holdsNext();
    if (itsTurn && !behindRobot) return play(resp);

    addToBacklog({resp.messageIndex, messageType, writeRecord(resp)});
    // Should the server's list never come, this result gets the backlog looked at again.
    match_.fetching = false;
    // The match has moved on, so the robot need not seem to think.
    if (itsTurn) robot.releaseNext();
}

bool GameMgr::admit(int index) {
    if (index != nextIndex()) {
        view().robot().clearRobotSteps();
        sendRoomBattle(nextIndex());
        return false;
    }
    match_.phase = Phase::Playing;
    // A clock still to be asked for belongs to a turn that this result has overtaken. The robot's clock starts all the
    // same, since its think times count from the start of its turn.
    const bool robotsTurnStarts = match_.clockRequest != RoutineId::None && isRobot() && !selfRound();
    dropClockRequest();
    if (robotsTurnStarts) view().setRemainTime();
    match_.clockStarted = true;
    match_.lastClock.reset();
    return true;
}

void GameMgr::play(const BattleResp& resp) {
    if (!admit(resp.messageIndex)) return;
    if (!resp.success) return view().MoveFail(resp.changeCells, resp.messageIndex);
    setRobotData({resp.battleEnd, resp.round, resp.fieldCellInfoList, resp.highLightInfo, resp.battleBoard});
    if (resp.round && resp.round->isOver) view().robot().clearRobotSteps();
    view().MoveSuccess(resp);
}

void GameMgr::play(const UsePropResp& resp) {
    if (!admit(resp.messageIndex)) return;
    if (!resp.success) return view().UseSkillFail(resp);
    setRobotData({match_.outcome.endData, resp.round, resp.fieldCellInfoList, resp.highLightInfo, resp.battleBoard});
    view().UseSkill(resp);
}

void GameMgr::addToBacklog(BattleMessage message) {
    auto& msgs = match_.msgs;
    const auto place = std::partition_point(msgs.begin(), msgs.end(), [&](auto& m) { return m.index < message.index; });
    if (place == msgs.end() || place->index != message.index) msgs.insert(place, std::move(message));
}

void GameMgr::updateRoomBattleMsgs() {
    if (match_.phase != Phase::Waiting || match_.fetching) return;
    if (match_.msgs.empty()) return askForOwedClock();
    const BattleMessage message = std::move(match_.msgs.front());
    match_.msgs.erase(match_.msgs.begin());
    handOver(message);
}

void GameMgr::handOver(const BattleMessage& message) {
    if (message.messageType == BattleMessage::moveResult) {
        if (const auto move = readResult<BattleResp>(message)) return BattleRespCall(*move, true);
    } else if (const auto skill = readResult<UsePropResp>(message)) {
        return UsePropRespCall(*skill, true);
    }
    // Asking again would bring the same text. It counts as played, and the next result brings the board.
    Log::error("Result {0} cannot be read", message.index);
    if (message.index == nextIndex()) play(BattleResp{.messageIndex = message.index});
}

void GameMgr::sendRoomBattle(int index) {
    ++fetchSerial_;
    match_.fetching = true;
    fetchBacklog(index, fetchRepeats);
}

void GameMgr::fetchBacklog(int index, int repeatsLeft) {
    const BattleMessageReq request{match_.roomId, index};
    Log::info("{0}", writeRecord(request));
    const auto current = [this, serial = fetchSerial_] { return serial == fetchSerial_; };
    TcpManager::Instance()->Send<BattleMessageReq, BattleMessageResp>(
        *this, TcpUrlConst::BattleMessage, request,
        [this, current](const BattleMessageResp& reply) {
            if (current()) onBacklog(reply);
        },
        [this, current, index, repeatsLeft](const std::string&) {
            if (!current()) return;
            if (repeatsLeft == 0) return onBacklog({});
            callAfter(fetchPause, [this, current, index, repeatsLeft] {
                if (current()) fetchBacklog(index, repeatsLeft - 1);
            });
        });
}

// Results that were pushed while the reply was on its way may be newer than any in it, so they stay. What has been
// played goes after the merge: a server may list results from before the one asked for, and asking again would bring
// them again.
void GameMgr::onBacklog(const BattleMessageResp& reply) {
    match_.fetching = false;
    if (reply.messages) {
        for (const BattleMessage& message : *reply.messages) addToBacklog(message);
    }
    std::erase_if(match_.msgs, [](const BattleMessage& message) { return message.index < nextIndex(); });
}

void GameMgr::ReconnectionHandler() {
    Log::error("ReconnectionHandler=================");
    view().robot().clearRobotSteps();
    sendRoomBattle(nextIndex());
    // A move or a clock request may have gone down with the line. Unless its result is fetched, a new clock gives the
    // turn back to the player.
    const bool awaitsServer = match_.phase == Phase::Waiting && match_.clockRequest == RoutineId::None;
    if (awaitsServer && selfRound() && view().input().isChange()) match_.clockOwed = true;
}

// When the opponent's last result is lost, no later one shows the gap. The only sign that the player's turn has begun
// is a clock that cannot be the opponent's: one that has not gone down, or any at all against a robot.
void GameMgr::checkClockForGap(int remainingTime) {
    const auto before = std::exchange(match_.lastClock, remainingTime);
    if (selfRound() || busy() || match_.fetching || view().robot().holdsNext()) return;
    if (isRobot() || (before && remainingTime >= *before)) sendRoomBattle(nextIndex());
}

void GameMgr::battleResult() {
    if (!playing()) return;
    const Outcome& outcome = match_.outcome;
    if (const auto& round = outcome.roundInfo) {
        BattleHud& hud = view().hud();
        hud.changeScore(round->score, round->roundScore, round->roundMaxScore);
        hud.changeEnergy(round->cardEnergy);
        hud.changeSkillState(round->fieldCardInfo1, round->fieldCardInfo2);
    }
    GameFieldMgr::Instance()->changeField(outcome.fields, outcome.highInfo);
}

void GameMgr::realBattleEnd() {
    if (!playing()) return;
    view().board().resetChangeBoards(std::exchange(match_.outcome.boards, {}));
    if (!match_.outcome.roundInfo) return checkSendTime();

    const RoundInfo round = *match_.outcome.roundInfo;
    const bool turnPasses = round.red != match_.curRed;
    match_.phase = round.isOver ? Phase::Over : Phase::Waiting;
    if (turnPasses) {
        match_.curRed = round.red;
        match_.clockStarted = false;
        view().enterNewRound(round.roundNum, round.draw);
    } else {
        view().enterNextNum(round.leftNum);
    }

    if (round.isOver) {
        stopRoutines();
        EventDispatcher::instance().UnRegist(EventDef::Event_Reconnection, {this, &GameMgr::ReconnectionHandler});
        view().showEnd(match_.outcome.endData);
    } else if (turnPasses) {
        sendTimeReq(true);
    } else {
        checkSendTime();
    }
}

void GameMgr::checkSendTime() {
    if (match_.phase != Phase::Playing && match_.phase != Phase::Waiting) return;
    match_.phase = Phase::Waiting;
    if (isRobot() && !selfRound()) return view().robot().robotContinue();
    match_.clockOwed = true;
    if (!busy() && !match_.fetching) askForOwedClock();
}

void GameMgr::askForOwedClock() {
    if (match_.clockOwed) startClockRequest(!match_.clockStarted, false);
}

void GameMgr::sendTimeReq(bool isChange) {
    if (match_.phase == Phase::Opening) match_.phase = Phase::Waiting;
    startClockRequest(isChange, isChange);
}

void GameMgr::startClockRequest(bool isChange, bool showsTip) {
    dropClockRequest();
    if (!showsTip && !selfRound()) return;
    match_.clockRequest = startRoutine(requestClock(isChange, showsTip));
}

void GameMgr::dropClockRequest() {
    stopRoutine(std::exchange(match_.clockRequest, RoutineId::None));
    match_.clockOwed = false;
}

Routine GameMgr::requestClock(bool isChange, bool showsTip) {
    if (showsTip) {
        const auto& round = match_.outcome.roundInfo;
        co_await seconds(view().showRoundTip(round && round->draw));
    }
    if (selfRound()) {
        co_await seconds(clockRequestDelay);
        Log::info("player send timeReq");
        TcpManager::Instance()->Send(TcpUrlConst::RoundTime, TimeReq{isChange},
                                     [](const std::string& error) { Log::error("TimeReq send err:{}", error); });
    } else if (isRobot()) {
        view().setRemainTime();
    }
    match_.clockRequest = RoutineId::None;
}

}  // namespace orb
