/*
 * Turns presses and drags into a swap or a skill for GameMgr to send, one action at a time. Each
 * action blocks further input, and unblock opens it again when a clock starts. A swap is shown on
 * the board first and sent after the animation, and preview_ remembers it so that claimPreview can
 * match it to the result or take it back. A skill is armed, aimed if its row asks for targets, and
 * stays armed after sending until disarm.
 */
#include "battle/screen/turn_input.hpp"

#include "battle/board/game_core_util.hpp"
#include "battle/board/swipe.hpp"
#include "battle/effects/clear_eff_view.hpp"
#include "battle/match/game_mgr.hpp"
#include "battle/screen/battle_hud.hpp"
#include "battle/screen/game_core_view.hpp"
#include "battle/screen/skill_tip.hpp"
#include "cards/data/card_util.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/timing/tween.hpp"
#include "framework/tables/table_manager.hpp"

namespace orb {

void TurnInput::reset() {
    stopRoutines();
    // Forgets the preview without swapping the balls back, unlike claimPreview.
    preview_.reset();
    cancelUseSkill();
    block();
    setPerksUsable(true, true);
}

void TurnInput::initSkill(const CardInfo& self) {
    cardSkill = self.cardNum;
    skill1 = self.fieldPropNum1;
    skill2 = self.fieldPropNum2;
}

void TurnInput::setPerksUsable(bool first, bool second) {
    canUse1 = first;
    canUse2 = second;
}

bool TurnInput::ready() const {
    const GameMgr& match = *GameMgr::Instance();
    return !isChange_ && match.selfRound() && !match.busy();
}

void TurnInput::block() {
    isChange_ = true;
    curSelBall = {};
}

void TurnInput::unblock() {
    // A clock may start while a swap is still being animated. That move has not been sent yet, so
    // it is left to finish.
    if (!isChange_ || (preview_ && !preview_->sent)) return;
    // An empty swap matches no preview, so this takes back whatever is still shown.
    claimPreview({});
    cancelUseSkill();
    isChange_ = false;
}

bool TurnInput::claimPreview(const std::vector<Cell>& swap) {
    // Also stops a preview that is still waiting to be sent, which then never goes out.
    stopRoutines();
    const auto preview = std::exchange(preview_, {});
    if (!preview) return false;
    if (swap.size() >= 2) {
        const std::pair cells(swap[0].coordinate(), swap[1].coordinate());
        if (cells == std::pair(preview->first, preview->second)) return true;
        // A plain swap looks the same from either side, so (2,3) with (3,3) also matches (3,3)
        // with (2,3). For a special one the order has to agree.
        if (cells == std::pair(preview->second, preview->first) && !preview->special) return true;
    }
    // At once: a result may now be played on these balls, or the player may take hold of one.
    view_.board().undoSwap(preview->first, preview->second, preview->special);
    for (const CellCoordinate cell : {preview->first, preview->second}) {
        if (GameBall* ball = view_.board().GetBall(cell)) {
            tween::stop(ball->node());
            ball->freshPos();
        }
    }
    return false;
}

void TurnInput::update() {
    // The first of two targets stays picked, and a finger that slips on it is no move.
    if (!curSelBall || skillType == Aim::TwoBalls) return;
    const Input& pointer = engine().input();
    if (pointer.released() || !ready()) {
        curSelBall = {};
        return;
    }

    const auto swipe = swipeOf(pointer.axes());
    if (!swipe) return;
    if (const GameBall* target = view_.board().GetBall(neighbourOf(curSelBall->key(), *swipe))) {
        ExchangeAndMatch(*curSelBall, *target);
    }
    // The hold ends even when no ball lies that way, so another try needs a new press.
    curSelBall = {};
}

void TurnInput::ExchangeAndMatch(const GameBall& item1, const GameBall& item2) {
    block();
    // Only the aim is cleared here. armed_ stays, because sendSkill still needs armedId after the
    // animation.
    const bool bySkill = std::exchange(skillType, Aim::None) == Aim::Swap;
    startRoutine(previewThenSend(item1.data(), item2.data(), bySkill));
}

Routine TurnInput::previewThenSend(Cell c1, Cell c2, bool bySkill) {
    preview_ = {c1.coordinate(), c2.coordinate(), !bySkill && checkIsSpecial(c1, c2)};
    view_.board().showSwap(preview_->first, preview_->second, preview_->special);
    co_await seconds(GameBall::swapTime);
    // preview_ still has its value after the wait, since reset and claimPreview stop this routine
    // before they empty it. From here on, unblock may take the swap back.
    preview_->sent = true;
    if (bySkill) {
        sendSkill(std::vector{c1, c2});
    } else {
        GameMgr::Instance()->sendExchangeBall(c1, c2);
    }
}

void TurnInput::OnBallSelected(const Args& args) {
    GameBall* const* ball = argAt<GameBall*>(args, 0);
    if (!ball || !*ball || !ready()) return;
    if (skillType == Aim::OneBall || skillType == Aim::TwoBalls) {
        pickTarget(**ball);
    } else if (!curSelBall) {
        curSelBall = *ball;
    }
}

void TurnInput::pickTarget(GameBall& ball) {
    if (!CardUtil::canSelBall(armedId(), ball.data(), 1)) return;
    if (skillType == Aim::OneBall) return sendSkill(std::vector{ball.data()});

    const GameBall* first = curSelBall.get();
    if (!first) {
        curSelBall = ball;
        return ClearEffView::Instance()->showHightLightEff(ball);
    }
    // A second press on the same ball only drops the pick; a press on another sends both, in the
    // order they were picked.
    curSelBall = {};
    ClearEffView::Instance()->hideHightLightEff();
    if (first != &ball) sendSkill(std::vector{first->data(), ball.data()});
}

void TurnInput::sendSkill(std::optional<std::vector<Cell>> targets) {
    block();
    skillType = Aim::None;
    GameMgr::Instance()->sendUseProp(armedId(), std::move(targets));
}

int TurnInput::armedId() const {
    if (armed_ == Slot::Perk1) return skill1;
    return armed_ == Slot::Perk2 ? skill2 : cardSkill;
}

void TurnInput::usePerk(Slot slot) {
    if (!ready() || !(slot == Slot::Perk1 ? canUse1 : canUse2)) return;
    if (armed_ == slot) return cancelUseSkill();
    if (!armed_) realUseSkill(slot);
}

void TurnInput::useCardSkill() {
    if (!ready()) return;
    if (armed_ == Slot::Card) return cancelUseSkill();
    if (armed_) return;
    // Hidden before arming, because realUseSkill cancels at once when the id has no row, and
    // cancelUseSkill then refreshes the button.
    view_.hud().hideCardButton();
    realUseSkill(Slot::Card);
}

void TurnInput::realUseSkill(Slot slot) {
    armed_ = slot;
    const auto card = TableManager::GetConfig<CardTbl>(armedId());
    if (!card) return cancelUseSkill();
    // Nothing to aim at: the skill goes out without targets and the tip is not shown.
    if (card->needSel == 0) return sendSkill({});
    skillType = static_cast<Aim>(card->needSel);
    view_.hud().skillTip().showTip(*card, static_cast<int>(slot));
}

void TurnInput::disarm() {
    armed_.reset();
    skillType = Aim::None;
    curSelBall = {};
    ClearEffView::Instance()->hideHightLightEff();
    view_.hud().skillTip().hideTip();
}

void TurnInput::cancelUseSkill() {
    // Must come before disarm, whose hideTip clears the flag that putAwayBanner checks.
    view_.hud().skillTip().putAwayBanner();
    disarm();
    view_.hud().freshCardButton();
}

}  // namespace orb
