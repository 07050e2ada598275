/*
 * Runs a match on screen, from filling the board to the closing sweep of colour. initBoardData
 * clears the old match and starts the new one; after that each result comes in through one of the
 * move or skill methods. They all begin with beginResult, which stops the clock and blocks input,
 * and then hand their steps to the replay or start swapBack. setRemainTime restarts the clock and
 * opens input again, unless a playback is still going. The counters for actions, rounds and world
 * balls live here because the replay, input and display share them.
 */
#include "battle/screen/game_core_view.hpp"

#include <fmt/format.h>

#include "battle/board/game_core_util.hpp"
#include "battle/effects/clear_eff_view.hpp"
#include "battle/effects/game_field_mgr.hpp"
#include "battle/effects/round_tip.hpp"
#include "battle/match/game_mgr.hpp"
#include "battle/screen/battle_hud.hpp"
#include "battle/screen/result_view.hpp"
#include "battle/screen/robot_queue.hpp"
#include "battle/screen/turn_clock.hpp"
#include "battle/screen/turn_input.hpp"
#include "cards/data/card_id.hpp"
#include "cards/data/card_util.hpp"
#include "cards/effects/card_eff_view.hpp"
#include "cards/playback/skill_playback.hpp"
#include "engine/timing/time.hpp"
#include "framework/events/event_dispatcher.hpp"
#include "framework/views/tips_view.hpp"
#include "framework/views/ui_manager.hpp"

namespace orb {
namespace {

// Seconds between two diagonals of the closing sweep. A board of 7 has 13 diagonals, so with the
// one extra pause at the end the result screen follows after about 1.4 seconds.
constexpr float sweepInterval = 0.1f;

bool explainsRefusal(int propId) {
    return propId == CardId::Hummer || propId == CardId::Exchange || propId == CardId::Trigger;
}

}  // namespace

GameCoreView::GameCoreView(bool testButtons)
    : testButtons_(testButtons),
      replay_(std::make_unique<BoardReplay>(*this)),
      input_(std::make_unique<TurnInput>(*this)),
      clock_(std::make_unique<TurnClock>()),
      robot_(std::make_unique<RobotQueue>(*this)) {}

GameCoreView::~GameCoreView() = default;

void GameCoreView::awake() {
    SingletonBehaviour::awake();
    EventDispatcher::instance().Regist(EventDef::EVENT_BALL_SELECTED, {input_.get(), &TurnInput::OnBallSelected});
    UIManager::addClickSounds(node());
    setActive(false);
}

void GameCoreView::update() {
    const GameMgr& match = *GameMgr::Instance();
    clock_->advance(Time::delta());
    hud_->showClock(clock_->fraction());
    // The robot steps only in the opponent's turn and while the match is not busy, so its queue
    // cannot run into a result that is still being handled.
    if (match.isRobot() && !match.selfRound() && !match.busy()) robot_->update();
    input_->update();
}

void GameCoreView::initRuleItem(const std::vector<RuleItem>& rules) {
    RBEnegry = std::any_of(rules.begin(), rules.end(), [](const auto& r) { return r.ruleId == RuleID::RBEnegry; });
    hud_->initRuleItem(rules);
}

void GameCoreView::initBoardData(const std::vector<Cell>& cells, int actionsPerTurn, int totalRound, int roundTime) {
    // A tournament can start the next match while this screen still shows the last.
    stopRoutines();
    // ExitGame also hides the screen, so setActive(true) has to come after it, and the board has
    // to be cleared before fill puts in the new cells.
    ExitGame();
    setActive(true);

    msgIndex = -1;
    // A negative count is taken as 0, so a turn never starts with fewer than no actions.
    leftNum = roundNum = std::max(actionsPerTurn, 0);
    roundTotal = totalRound;
    curRound = 1;
    worldNum = 0;
    clock_->reset(roundTime);
    robot_->startTurn();
    board_->fill(cells);
    hud_->startMatch();
}

void GameCoreView::initSkill(const CardInfo& self, const CardInfo& enemy) {
    // A card number of 0 on either side takes the skills from both players: input and display then
    // get empty card infos.
    const bool hasSkills = self.cardNum != 0 && enemy.cardNum != 0;
    input_->initSkill(hasSkills ? self : CardInfo());
    hud_->initSkill(hasSkills ? self : CardInfo(), hasSkills ? enemy : CardInfo());
}

void GameCoreView::ExitGame() {
    replay_->reset();
    input_->reset();
    robot_->clearRobotSteps();
    ClearEffView::Instance()->recoverAll();
    CardEffView::Instance()->putAway();
    GameFieldMgr::Instance()->initHide();
    board_->clear();
    setActive(false);
}

void GameCoreView::beginResult(int index) {
    msgIndex = index;
    clock_->stop();
    input_->block();
}

// A swap that involves a world ball uses up a world ball instead of an action. With 2 actions a
// turn, an ordinary swap takes leftNum from 2 to 1; a world swap after it leaves leftNum at 1 and
// lowers worldNum. Such a swap allows the extra-move banner only if an action was already spent in
// this turn, here because 1 < 2.
void GameCoreView::MoveSuccess(const BattleResp& msg) {
    beginResult(msg.messageIndex);
    input_->cancelUseSkill();
    canAddEnergy = true;

    const auto& swap = msg.changeCells;
    if (std::any_of(swap.begin(), swap.end(), [](const Cell& cell) { return cell.color == BallColor::world; })) {
        --worldNum;
        canExtraMove = leftNum < roundNum;
    } else {
        canExtraMove = true;
        enterNextNum(leftNum - 1);
    }
    // claimPreview tells whether the board already shows this swap, so that the replay can take it
    // into account when it builds its first steps.
    replay_->run(replay_->preSteps(msg, input_->claimPreview(swap)));
}

void GameCoreView::MoveFail(const std::vector<Cell>& balls, int index) {
    beginResult(index);
    input_->cancelUseSkill();
    // The size is tested first, because checkIsSpecial reads the first two cells and a refusal may
    // carry fewer.
    startRoutine(swapBack(balls, balls.size() >= 2 && checkIsSpecial(balls[0], balls[1])));
}

void GameCoreView::UseSkill(const UsePropResp& data) {
    beginResult(data.messageIndex);
    input_->disarm();
    const bool previewed = input_->claimPreview(data.changeCells);
    // The round data may be absent, so it is tested before use. Only the local player's turn
    // changes which perks can be used.
    if (GameMgr::Instance()->selfRound() && data.round) {
        input_->setPerksUsable(data.round->fieldCardInfo1.canUsed, data.round->fieldCardInfo2.canUsed);
    }
    // Ids below firstItemId are cards, the rest are items. A card raises the energy maximum and
    // keeps removed balls from showing energy in this result; an item does the opposite on both
    // counts.
    const bool isCard = data.propId < CardUtil::firstItemId;
    if (isCard) hud_->raiseEnergyMaximum();
    canAddEnergy = !isCard;
    runSkillSteps(data, previewed);
}

void GameCoreView::runSkillSteps(const UsePropResp& data, bool previewed) {
    replay_->run(playSkill(*this, data, previewed));
}

void GameCoreView::UseSkillFail(const UsePropResp& data) {
    beginResult(data.messageIndex);
    if (explainsRefusal(data.propId)) TipsView::Instance()->ShowByKey(fmt::format("use_prop_fail_{0}", data.propId));
    input_->cancelUseSkill();
    startRoutine(swapBack(data.changeCells, false));
}

// A refused swap that the board does not show yet, the opponent's, is shown before it is undone.
Routine GameCoreView::swapBack(std::vector<Cell> cells, bool special) {
    // The cells are a parameter by value because the routine goes on after its caller has
    // returned; a reference could outlive the message it came from. With fewer than two cells
    // nothing moves, but checkSendTime is still reached.
    const bool previewed = input_->claimPreview(cells);
    if (cells.size() >= 2) {
        if (!previewed) {
            board_->showSwap(cells[0].coordinate(), cells[1].coordinate(), special);
            co_await seconds(GameBall::swapTime);
        }
        board_->undoSwap(cells[0].coordinate(), cells[1].coordinate(), special);
        co_await seconds(GameBall::swapTime);
    }
    GameMgr::Instance()->checkSendTime();
}

void GameCoreView::setRemainTime(int time) {
    clock_->setRemainTime(time);
    robot_->startTurn();
    // A clock that starts during a playback is a late one; the playback ends with a request of its own.
    if (!GameMgr::Instance()->playing()) input_->unblock();
}

void GameCoreView::setRemainTime() {
    clock_->setRemainTime();
    robot_->startTurn();
    if (!GameMgr::Instance()->playing()) input_->unblock();
}

void GameCoreView::enterNewRound(int round, bool isDraw) {
    // The comparison has to come before curRound is overwritten. It is false when the turn passes
    // to the other player within the same round.
    const bool newRound = round != curRound;
    curRound = round;
    leftNum = roundNum;
    worldNum = 0;
    clock_->refill();
    for (GameBall* ball : board_->balls()) ball->dropInvalidEffect();
    input_->cancelUseSkill();
    hud_->startTurn(newRound, isDraw);
}

void GameCoreView::enterNextNum(int num) {
    leftNum = std::max(num, 0);
    hud_->showActionsLeft();
}

float GameCoreView::showRoundTip(bool isDraw) {
    // The total is the banner's length plus one shakeInterval for each of the size() rows.
    const float banner = hud_->roundTip().showRound(curRound, roundTotal, GameMgr::Instance()->selfRound(), isDraw);
    board_->ballShake(banner);
    return banner + size() * BallBoard::shakeInterval;
}

void GameCoreView::showEnd(const std::optional<BattleEnd>& data) {
    clock_->stop();
    // Without a record there is no winner to colour the board for, so the result view is asked for
    // at once.
    if (!data) return GameMgr::Instance()->showResultView();
    startRoutine(sweep(ResultView::ownRecord(*data).isWin));
}

// One diagonal after another takes the winner's colour: from the top left corner on a win, the top right on a loss.
Routine GameCoreView::sweep(bool isWin) {
    // On a board of 7 the diagonals run from 0 to 12. From diagonal 7 on, some coordinates lie off
    // the board, such as (0, 7), and the loop relies on GetBall giving null for them; on diagonal
    // 12 only (6, 6) is left. A loss mirrors the column, so i = 0 starts at column 6.
    for (int diagonal = 0; diagonal <= 2 * size() - 2; ++diagonal) {
        for (int i = 0; i <= diagonal; ++i) {
            if (GameBall* ball = board_->GetBall(isWin ? i : size() - 1 - i, diagonal - i)) ball->showEnd(isWin);
        }
        co_await seconds(sweepInterval);
    }
    co_await seconds(sweepInterval);
    GameMgr::Instance()->showResultView();
}

}  // namespace orb
