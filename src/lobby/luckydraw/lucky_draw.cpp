/*
 * Runs the wheel page from its tickets to its prizes. Turning to a wheel asks the server for its
 * slots, and a draw sends the first of them back to name that wheel. The reply brings the sector
 * and the prizes; the prizes are kept while the per-frame update turns the table, and shown once
 * it rests. The mask is up from the request until then, or until the request fails, and keeps a
 * second draw from starting meanwhile.
 */
#include "lobby/luckydraw/lucky_draw.hpp"

#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/timing/clip_player.hpp"
#include "engine/timing/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "framework/look/count_up.hpp"
#include "framework/resources/audio_manager.hpp"
#include "framework/reward/get_manager.hpp"
#include "framework/reward/reward_times.hpp"
#include "framework/text/localization_manager.hpp"
#include "framework/views/tips_view.hpp"
#include "framework/views/ui_manager.hpp"
#include "lobby/frame/main_page_controller.hpp"
#include "lobby/luckydraw/draw_item.hpp"
#include "lobby/luckydraw/wheel_parts.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/requests/addresses.hpp"
#include "online/requests/lobby_records.hpp"
#include "online/requests/log_failure.hpp"
#include "online/requests/tcp_manager.hpp"

namespace orb {
namespace {

constexpr float goldCountTime = 1.5f;
constexpr int testSector = 9;

bool holds(const char* ticket) {
    return playerData().GetItemCount(ticket) > 0;
}

std::string countText(const char* ticket) {
    return localized("luckyDraw_count", {playerData().GetItemCount(ticket)});
}

}  // namespace

void LuckyDraw::awake() {
    UIBase::awake();
    CloseBtn->clicked.add(*this, [this] { close(); });
    LowBtn->clicked.add(*this, [this] { onLowButton(); });
    HighBtn->clicked.add(*this, [this] { onHighButton(); });
}

void LuckyDraw::OnEnter(const Args& obj) {
    spin_.stop();
    lamps_->setAnimation("idle", true);
    BigMask->setActive(false);
    GoldLabel->setNumber(playerData().detalInfo.money);
    const int* asked = argAt<int>(obj, 0);
    turnTo(asked ? *asked : CheckDrawStatus());
}

// Low wins when the player holds both tickets and also when he holds neither; High needs a high
// ticket and no low one.
int LuckyDraw::CheckDrawStatus() {
    return !holds(lowlottery) && holds(highlottery) ? High : Low;
}

bool LuckyDraw::onlyHighIsLeft() {
    return CheckDrawStatus() == High && playerData().isLotteryOpen;
}

void LuckyDraw::turnTo(int wheelType) {
    // Clearing the old wheel's slots at once keeps a draw from naming that wheel before the new
    // slots arrive. Reopening on the same wheel leaves its slots in place.
    if (std::exchange(type, wheelType) != wheelType) showSlots({});
    RefreshInfo();
    ChangeTurnTable();
    askForSlots();
}

void LuckyDraw::ChangeTurnTable() {
    for (Node* part : {LowObj, &LowLabel->node(), LowBg}) part->setActive(type == Low);
    for (Node* part : {HighObj, &HighLabel->node(), HighBg}) part->setActive(type == High || type == Gold);
    dressHighFace();
    TurnTable->rotation = 0;
}

void LuckyDraw::RefreshInfo() {
    LowLabel->setText(countText(lowlottery));
    if (type != Low) HighLabel->setText(countText(type == Gold ? specialLottery : highlottery));
}

void LuckyDraw::askForSlots() {
    TcpManager::Instance()->Send<RouletteItemReq, RouletteItemResp>(
        *this, TcpUrlConst::GetDrawInfo, {type},
        [this, asked = type](RouletteItemResp reply) {
            // The wheel may have been changed while the request was out: an answer for Low (1)
            // that arrives with High (2) on show is dropped.
            if (asked == type) showSlots(std::move(reply.itemProConfigs));
        },
        noteFailure);
}

void LuckyDraw::showSlots(std::vector<ItemProConfig> slots) {
    rewardInfo = std::move(slots);
    for (std::size_t i = 0; i < DrawItems.size(); ++i) {
        // Eight slots fill sectors 0 to 7 and hide 8 to 11; slots past the twelfth have no sector
        // to show them.
        DrawItems[i]->setActive(i < rewardInfo.size());
        if (i < rewardInfo.size()) DrawItems[i]->BindValue(rewardInfo[i]);
    }
}

void LuckyDraw::onLowButton() {
    if (holds(lowlottery)) return draw();
    if (onlyHighIsLeft()) return turnTo(High);
    TipsView::Instance()->ShowByKey("luckyDraw_noLottery");
}

void LuckyDraw::onHighButton() {
    TipsView& tips = *TipsView::Instance();
    if (!holds(type == Gold ? specialLottery : highlottery)) return tips.ShowByKey("luckyDraw_noLottery");
    // The gold wheel skips this test; it needs nothing but its ticket.
    if (type == High && !playerData().isLotteryOpen) return tips.ShowByKey("luckyDraw_HighNotOpen");
    draw();
}

void LuckyDraw::draw() {
    // The first slot names the wheel to the server, and the slots' request may have failed.
    if (rewardInfo.empty()) {
        TipsView::Instance()->ShowByKey("luckyDraw_noSlots");
        return askForSlots();
    }
    BigMask->setActive(true);
    TcpManager::Instance()->Send<UseRouletteReq, UseRouletteResp>(
        *this, TcpUrlConst::UseDraw, {.rouletteType = rewardInfo[0].isLower, .rouletteId = rewardInfo[0].rouletteId},
        [this](UseRouletteResp reply) {
            AudioManager::Instance()->Roulette();
            rewardItems = std::move(reply.displayItems);
            TurnRoundAnima(reply.itemIndex);
        },
        [this](const std::string& error) {
            // No spin will follow to lower the mask at its end, so the page would stay blocked.
            BigMask->setActive(false);
            Log::info("{0}", error);
        });
}

// Never during a draw, which would then rest on a prize that was not won.
void LuckyDraw::onText(std::string_view text) {
    if ((text == "p" || text == "P") && !BigMask->activeSelf()) TurnRoundAnima(testSector);
}

void LuckyDraw::TurnRoundAnima(int endIndex) {
    spin_.start(endIndex, TurnTable->rotation);
    lamps_->setAnimation("spin", true);
}

void LuckyDraw::update() {
    // Typed text needs the focus, which is taken only while nothing else holds it.
    if (Input& input = engine().input(); testButtons_ && !input.focused()) input.focus(this);
    if (spin_.turning()) turn();
    if (!refreshTime.tick()) return;
    RefreshInfo();
}

void LuckyDraw::turn() {
    TurnTable->rotation = spin_.advance(Time::delta());
    if (spin_.CheckRotation()) (type == Low ? LowAnima : HighAnima)->play(wheel::tickClip);
    // The call to advance() has already left the turning state on the frame that reaches the
    // sector, so the lines below run once for each finished spin.
    if (spin_.turning()) return;
    lamps_->setAnimation("idle", true);
    BigMask->setActive(false);
    ShowItem();
}

void LuckyDraw::ShowItem() {
    if (rewardItems.empty()) return;
    const auto& first = rewardItems[0].rewardItems;
    if (!first.empty() && first[0].itemType == ItemType::Gold) {
        callAfter(RewardTimes::goldArrives, [this] { AddGold(); });
    }
    GetManager::Instance()->ShowItems(rewardItems);
    // A draw that used up the low tickets leads on to the high wheel, if that is open and a ticket
    // for it is held.
    if (type == Low && onlyHighIsLeft()) turnTo(High);
}

void LuckyDraw::AddGold() {
    // The money is read when the delay has passed, not when the wheel stopped.
    startRoutine(AddNum(GoldLabel, playerData().detalInfo.money, goldCountTime));
}

void LuckyDraw::close() {
    MainPageController& pager = *MainPageController::Instance();
    if (pager.GetCurrentIndex() == MainPageController::taskPage) pager.RefreshData();
    UIManager::Instance()->CloseUI();
}

}  // namespace orb
