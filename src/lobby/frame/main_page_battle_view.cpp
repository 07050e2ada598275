/*
 * Runs the battle tab: its buttons open other views, and its figures are read from the player data
 * again about once a second while the tab has focus. Nothing is pushed to the tab, so a change in
 * the data shows at the next refresh. The streak block remembers what it last showed and is
 * redrawn only on a difference. The daily rules are separate: they are filled when their panel
 * opens and stay as they are until it opens again.
 */
#include "lobby/frame/main_page_battle_view.hpp"

#include "battle/screen/cup_rule_item.hpp"
#include "engine/timing/time.hpp"
#include "framework/look/screens.hpp"
#include "framework/reward/get_manager.hpp"
#include "framework/tables/table_manager.hpp"
#include "framework/tables/tables.hpp"
#include "framework/text/localization_manager.hpp"
#include "framework/utils/time_utils.hpp"
#include "framework/views/ui_manager.hpp"
#include "lobby/cardselect/card_type.hpp"
#include "lobby/frame/main_page_controller.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/sdk/sdk_manager.hpp"

namespace orb {

namespace {

constexpr float seasonAwardDelay = 3;

}  // namespace

void MainPageBattleView::Init() {
    BtnNormalGame->clicked.add(*this, [this] { normalGame(); });
    DailyBtn->clicked.add(*this, [this] { OnClickDailyBtn(); });
    SeasonBtn->clicked.add(*this, [this] { OnClickSeasonBtn(); });
    ADBtn->clicked.add(*this, [this] { OnClickADBtn(); });
    MonthBtn->clicked.add(*this, [this] { OnClickMonth(); });
    FirstBtn->clicked.add(*this, [this] { OnClickFirst(); });
    // The panel is a button too, so a press on the open rules closes them just as the info button
    // does.
    for (Button* toggler : {DailyRuleBtn, DailyRuleObj->get<Button>()})
        toggler->clicked.add(*this, [this] { OnClickDailyRuleBtn(); });
    CheckAudit();
}

void MainPageBattleView::OnEnter() {
    callAfter(seasonAwardDelay, CheckSeasonAward);
}

void MainPageBattleView::update() {
    // Time without focus is not counted, so the wait goes on from where it stopped.
    if (!IsFocus) return;
    _refreshTime += Time::delta();
    if (_refreshTime < 1) return;
    refresh();
    _refreshTime = 0;
}

void MainPageBattleView::refresh() {
    RefreshData();
    RefreshWinning();
    CheckDailyOpen();
    CheckFirstPay();
}

void MainPageBattleView::RefreshData() {
    const DetailInfo& detail = playerData().detalInfo;
    const int cups = detail.seasonInfo.currentCupCount;
    // The last milestone in the player's list, or 0 if there is none. The next goal is a row that
    // needs more cups than this. With 200 as the last entry, a next row of 300 and 240 cups, the
    // bar shows 240 of 300.
    const int last = detail.cupCountRewardList.empty() ? 0 : detail.cupCountRewardList.back();
    const auto next = TableManager::GetTable<CupCountRewardTbl>()->GetConfig(
        [last](const CupCountRewardConfig& row) { return row.cupCount > last; });

    look::Bar{ScroeSlider, ScoreLabel}.show(cups, next ? next->cupCount : last);
    if (next) return;
    // All milestones are passed, so the bar is set full whatever the cups are. It has to follow
    // `show`, which sets the slider itself.
    ScroeSlider->setValue(1);
    // Without any milestone there is nothing to count towards.
    if (last == 0) ScoreLabel->setNumber(cups);
}

void MainPageBattleView::RefreshWinning() {
    const BattleEndReward& reward = playerData().detalInfo.battleEndReward;
    // The end time is in milliseconds and the clock in seconds, hence the division. A time that
    // has passed becomes 0 below, so it can't look like a running countdown.
    const std::int64_t remaining = reward.doubleRewardEndTime / 1000 - TimeUtils::GetNowTimeStamp();
    const Streak streak{std::max<std::int64_t>(remaining, 0), reward.doubleRewardWinCount,
                        std::clamp(reward.winCount, 0, winsToDouble)};
    // Stores the new state and compares the old one in a single step. `shownStreak_` is empty at
    // first, which equals no streak, so the first call always draws. During a countdown the
    // seconds differ and the text is renewed.
    if (std::exchange(shownStreak_, streak) == streak) return;

    SetFireStatus(true);
    // The first case that fits wins: time left, then double wins left, then a full streak. Only
    // when none applies does the block go back to the unlit look with its points.
    if (streak.doubleSeconds > 0) {
        FireLabel->setText(localized("main_win_time", {TimeUtils::GetCountDownTimes(streak.doubleSeconds)}));
    } else if (streak.doubleWins > 0) {
        FireLabel->setText(localized("main_win_sesson", {streak.doubleWins}));
    } else if (streak.wins == winsToDouble) {
        FireLabel->setText(localized("main_win_battle"));
    } else {
        SetFireStatus(false);
        // Lights the first `wins` points: 2 wins light points 0 and 1 and leave point 2 dark.
        for (std::size_t i = 0; i < UnFirePoint.size(); ++i) UnFirePoint[i]->setActive(std::cmp_less(i, streak.wins));
        UnFireLabel->setText(localized("main_win_state", {streak.wins, winsToDouble}));
    }
}

void MainPageBattleView::SetFireStatus(bool isFire) {
    FireObj->setActive(isFire);
    UnFireObj->setActive(!isFire);
}

void MainPageBattleView::CheckDailyOpen() {
    const bool unlocked = hasUnlockCups();
    // Only x changes. While the daily mode is locked, the play button stands alone in the middle.
    BtnNormalGame->node().position.x = unlocked ? playBesideDaily.x : 0;
    DailyObj->setActive(unlocked);
}

void MainPageBattleView::CheckAudit() {
    // Once at Init is enough, since CheckDailyOpen switches DailyObj and never this button.
    if (SDKManager::Instance()->InAudit()) DailyBtn->setActive(false);
}

void MainPageBattleView::CheckSeasonAward() {
    // Taking the reward out of the player data empties it there, so entering the tab again doesn't
    // show it twice.
    const auto reward = std::exchange(playerData().seasonReward, {});
    if (!reward.empty()) GetManager::Instance()->ShowItems(reward);
}

void MainPageBattleView::chooseCard(BattleType type) {
    UIManager::Instance()->ShowUI("ui_card", {CardType{.Type = type, .DefaultID = 1}});
}

void MainPageBattleView::OnClickSeasonBtn() {
    UIManager::Instance()->ShowUI("ui_score");
}

void MainPageBattleView::OnClickADBtn() {
    UIManager::Instance()->ShowUI("ui_adView");
}

void MainPageBattleView::OnClickMonth() {
    UIManager::Instance()->ShowUI("ui_month");
}

void MainPageBattleView::OnClickFirst() {
    UIManager::Instance()->ShowUI("ui_first");
}

void MainPageBattleView::OnClickDailyRuleBtn() {
    constexpr std::string_view hiding = "HideRule";
    // The panel stays active while its closing animation plays. A press during that time therefore
    // starts the closing again instead of opening the panel.
    if (DailyRuleObj->activeSelf()) {
        RuleAni->play("PopupClose");
        callAfter(
            look::popupCloseTime, [this] { HideRule(); }, hiding);
        return;
    }

    // A second closing may still be waiting; it must not catch this opening.
    cancelCalls(hiding);
    DailyRuleObj->setActive(true);
    const auto& items = playerData().RuleItems;
    // Rows without a rule are hidden, and rules beyond the fourth are not shown.
    for (std::size_t i = 0; i < Rules.size(); ++i) {
        if (i < items.size()) {
            Rules[i]->BindVlaue(items[i]);
        } else {
            Rules[i]->Hide();
        }
    }
}

}  // namespace orb
