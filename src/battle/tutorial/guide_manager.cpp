/*
 * Runs the tutorial step by step from a script. Each step fills the board, points at what to do
 * and waits for one of three actions: a swap, a hammer hit on a ball, or the card. The right one
 * calls stopWaiting and starts a routine that plays it and ends in disBalls, which clears the
 * cells named in gData, raises step and sets up the next board. inGameGuide is true only while a
 * step waits, and keeps board input out of a running animation.
 */
#include "battle/tutorial/guide_manager.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "battle/board/game_util.hpp"
#include "battle/effects/clear/cell_marks.hpp"
#include "battle/effects/clear/clear_effect.hpp"
#include "battle/effects/clear/flyers.hpp"
#include "battle/effects/effect_helpers.hpp"
#include "battle/tutorial/guide_board.hpp"
#include "cards/effects/star_effect.hpp"
#include "engine/assets.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/timing/tween.hpp"
#include "framework/events/event_dispatcher.hpp"
#include "framework/look/widgets.hpp"
#include "framework/resources/audio_manager.hpp"
#include "framework/tables/table_manager.hpp"
#include "framework/text/localization_manager.hpp"
#include "framework/visual/skeleton_play.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/requests/addresses.hpp"
#include "online/requests/battle_records.hpp"
#include "online/requests/tcp_manager.hpp"

namespace orb {
namespace {

constexpr float handMoveTime = 2;
constexpr float stepPause = 2;
// Serves both as the table row of an ordinary clear and as the sound's value when no special
// fires.
constexpr int plainClear = 0;

constexpr Vec2 above(float units) {
    return {0, units};
}

// The balls that a step's swap is about: the one that moves and the rest of those that will be cleared.
std::vector<CellCoordinate> lineOf(const GuideBoardData& data) {
    // The cleared cells are those after the swap, but the light is needed before it. If (1,3),
    // (2,3) and (3,3) clear once a ball moves from (3,4) to (3,3), the cells lit are (1,3), (2,3)
    // and (3,4).
    std::vector<CellCoordinate> cells = data.disData.disCells;
    std::erase(cells, data.moveData->partner());
    cells.push_back(data.moveData->key());
    return cells;
}

}  // namespace

void GuideManager::awake() {
    SingletonBehaviour::awake();
    // Leaves before BindEvent, so a player who is past the tutorial gets neither its listeners nor
    // its request.
    if (playerData().detalInfo.guidanceCheckpoints) return setActive(false);
    TcpManager::Instance()->Send(TcpUrlConst::NoviceGuidance, NoviceGuidanceReq{},
                                 [](const std::string& error) { Log::error("NoviceGuidanceReq send err:{}", error); });
    // Must run before GenerateGuideBoard, as it reads the script that the steps are taken from.
    BindEvent();
    changeMskAlpha(0.5f);
    step = 1;
    GenerateGuideBoard();
}

void GuideManager::BindEvent() {
    GuideUtil::readText(script_ ? *script_ : engine().assets().text("tutorial/guide.txt").value_or(TextAsset{}).text);
    EventDispatcher::instance().Regist(EventDef::EVENT_GUIDE_BALL_SELECTED, {this, &GuideManager::OnBallSelected});
    btnHummer->clicked.add(*this, [this] { clickHummer(); });
    btnCard->clicked.add(*this, [this] { clickCard(); });
}

void GuideManager::changeMskAlpha(float alpha) {
    msk->color.a = alpha;
}

void GuideManager::GenerateGuideBoard() {
    try {
        // Both ways out of the try, the end of the script and a malformed step, hide the tutorial.
        if (step <= GuideUtil::guideMax()) return freshGameGuide();
        Log::info("Guide End");
    } catch (const GuideScriptError& error) {
        Log::error("The tutorial's script is malformed: {}", error.what());
    }
    setActive(false);
}

void GuideManager::freshGameGuide() {
    gData = GuideUtil::generateGuideData(step);
    inGameGuide = true;
    // The balls are reused for the new board, so a pointer kept from the last step would now mean
    // another cell.
    curSel = nullptr;
    ballContent->AddBallToBoard(gData.cells);
    freshHeader();
    freshOther();
}

void GuideManager::freshHeader() {
    lesson->setText(localized(fmt::format("guide_title_{}", step)));
    progress->setText(localized("guide_progress", {step, GuideUtil::guideMax()}));
}

void GuideManager::freshOther() {
    // An item step is a hammer or else the card. A step without an item is a swap and must have
    // moveData, which is read unchecked from here on.
    const bool hammerStep = gData.itemData && gData.itemData->isHammer();
    const bool cardStep = gData.itemData && !hammerStep;
    for (Node* hidden : {&upAni->node(), &upBgAni->node(), skillTip, skillmsk, hand}) hidden->setActive(false);
    btnHummer->setActive(hammerStep);
    btnCard->setActive(cardStep);
    clickHand->setActive(hammerStep || cardStep);
    showEnergy(cardStep);

    const std::string key = fmt::format("guide_{}", step);
    if (hammerStep) {
        clickHand->position = btnHummer->node().worldPosition();
        say(key, btnHummer->node().worldPosition() + above(100));
    } else if (cardStep) {
        clickHand->position = btnCard->node().worldPosition() + above(50);
        say(key, btnCard->node().worldPosition() + above(150));
    } else {
        say(key, GameUtil::countBallPos(gData.moveData->key()) + above(100));
        ballContent->spotlight(lineOf(gData));
        showHandMove();
    }
}

// The tail stays over the point, while the bubble keeps clear of the screen's sides.
void GuideManager::say(std::string_view key, Vec2 at) {
    // The farthest the bubble's centre may be from the middle, with a margin of 12. On a screen
    // 720 wide a bubble of 400 gets 148; for a point at x = 250 it is shifted by 148 - 250 = -102.
    const float play = (screenWidth - bubble->size.x) / 2 - 12;
    guideTxt->setText(localized(key));
    txtObj->position = at;
    bubble->position.x = std::clamp(at.x, -play, play) - at.x;
    txtObj->setActive(true);
    txtObj->scale = Vec2(0);
    tween::scale(*txtObj, Vec2(1), 0.35f).ease(Ease::OutBack);
}

void GuideManager::showHandMove() {
    hand->setActive(true);
    hand->position = GameUtil::countBallPos(gData.moveData->key());
    // Starts itself again at the end of each move, so the hand repeats until stopWaiting stops its
    // tween.
    tween::move(*hand, GameUtil::countBallPos(gData.moveData->partner()), handMoveTime).then(*this, [this] {
        showHandMove();
    });
}

void GuideManager::showEnergy(bool full) {
    sliderPro->setValue(full ? 1 : 0);
    energyTxt->setText(full ? "3/3" : "0/3");
}

void GuideManager::OnBallSelected(const Args& args) {
    const auto* pressed = argAt<GuideBall*>(args, 0);
    if (!inGameGuide || !pressed) return;
    const CellCoordinate cell = (*pressed)->key();
    if (!gData.itemData) {
        // A press only takes hold of the ball; update then waits for the swipe. Other balls are
        // ignored.
        if (cell == gData.moveData->key()) curSel = *pressed;
    } else if (skillmsk->activeSelf() && cell == gData.itemData->target()) {
        stopWaiting();
        startRoutine(showHummer());
    }
}

void GuideManager::update() {
    if (!inGameGuide || !curSel) return;
    const Input& input = engine().input();
    if (input.released()) {
        curSel = nullptr;
        return;
    }
    const auto swipe = swipeOf(input.axes());
    if (!swipe) return;
    // A swipe the wrong way lets go of the ball, and the player has to press it again.
    if (swipe != gData.moveData->dir) {
        curSel = nullptr;
        return;
    }
    // Leaves curSel set, because exchangeBall still needs the ball.
    stopWaiting();
    startRoutine(exchangeBall());
}

void GuideManager::clickHummer() {
    const Vec2 target = GameUtil::countBallPos(gData.itemData->target());
    btnHummer->setActive(false);
    skillTip->setActive(true);
    skillTip->position = target;
    skillmsk->setActive(true);
    // Leaves inGameGuide on, since the step still waits for the press on the target.
    ballContent->spotlight({gData.itemData->target()});
    clickHand->position = target;
    say("guide_5_2", target + above(100));
}

void GuideManager::clickCard() {
    btnCard->setActive(false);
    stopWaiting();
    startRoutine(showCardSkill());
}

// Everything that points the way gets out of the way of what the player has done.
void GuideManager::stopWaiting() {
    // Has to be cleared before the routine starts, or a second press or swipe could start another
    // during the animation.
    inGameGuide = false;
    tween::stop(*hand);
    for (Node* hidden : {hand, clickHand, txtObj, skillTip, skillmsk}) hidden->setActive(false);
    ballContent->spotlight({});
}

Routine GuideManager::exchangeBall() {
    // The keys change places at once, so disBalls later finds the moved ball under its new cell.
    ballContent->Exchange(*curSel, *ballContent->GetBall(gData.moveData->partner()));
    co_await seconds(GuideBall::swapTime);
    curSel = nullptr;
    co_await disBalls();
}

Routine GuideManager::showHummer() {
    hummerEff->setData(gData.itemData->target());
    co_await seconds(HummerEffect::aniTime);
    co_await disBalls();
}

Routine GuideManager::showCardSkill() {
    upBgAni->setActive(true);
    upAni->setActive(true);
    upAni->PlayOriginal();
    AudioManager::Instance()->PlayEffectAudio("card-01");
    // The stars are all prepared first, so that after the delay they set off together.
    std::vector<StarEffect*> stars;
    for (const CellCoordinate cell : gData.disData.disCells) {
        StarEffect& star = effContent->spawn<StarEffect>("StarEffect");
        star.setActive(false);
        star.setData(startPos->worldPosition(), GameUtil::countBallPos(cell), true);
        stars.push_back(&star);
    }
    co_await seconds(StarEffect::delayTime);
    for (StarEffect* star : stars) star->PlayEffect();
    co_await seconds(StarEffect::aniTime);
    co_await disBalls();
}

Routine GuideManager::disBalls() {
    // Refers into gData, which GenerateGuideBoard replaces for the next step, so it must not be
    // read after that call.
    const GuideDisData& outcome = gData.disData;
    // The rows of the clear animations are numbered like the specials that they show.
    playClearSound(static_cast<SpecialEffect>(outcome.speEff ? outcome.speEff->eff : plainClear));
    if (const auto& fired = outcome.speEff) showClearEffect(fired->eff, GameUtil::countBallPos({fired->x, fired->y}));
    for (const CellCoordinate cell : outcome.disCells) {
        GuideBall* ball = ballContent->GetBall(cell);
        // A cell without a ball is skipped, and the rest still clear.
        if (!ball) continue;
        if (ball->color() == BallColor::blue) sendEnergy(ball->node().worldPosition());
        showClearEffect(plainClear, ball->node().position);
        // Hiding the ball is also what leaves the gap that the next board's balls fall into.
        ball->setActive(false);
    }
    // Added after the clearing, so that a special can appear in a cell that has just been emptied.
    for (const Cell& cell : outcome.speCells) ballContent->addSpecial(cell);
    co_await seconds(stepPause);
    ++step;
    GenerateGuideBoard();
}

void GuideManager::showClearEffect(int id, Vec2 pos) {
    const auto row = TableManager::GetConfig<DetonateTbl>(id);
    // Without a row only the effect is missing; the ball is still cleared by the caller.
    if (!row) return;
    ClearEffect& effect = effContent->spawn<ClearEffect>("ClearEffect");
    effect.playByCfg(*row, pos, true);
    effect.PlayEffect();
}

void GuideManager::sendEnergy(Vec2 from) {
    const Vec2 bar = sliderPro->node().worldPosition();
    AddEnergyEff& flyer = effContent->spawn<AddEnergyEff>("AddEnergyEff");
    // The energy changes through this callback and not when the ball is cleared.
    flyer.arrived = {*this, [this] { changeEnergy(); }};
    flyer.setData(from.x, from.y, true, bar.x, bar.y, true);
}

}  // namespace orb
