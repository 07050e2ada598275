/*
 * Shows the search for an opponent and then the opponent found. showView resets the timer and
 * fills in the local player, update counts the seconds and gives up at searchLimit, and
 * showOpponent swaps the two parts and schedules hideMe, which closes the overlay and starts the
 * field. Hiding findPart is also what ends the counting.
 */
#include "battle/screen/matching_view.hpp"

#include <cmath>

#include "battle/match/game_mgr.hpp"
#include "engine/timing/time.hpp"
#include "framework/look/widgets.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/resources/audio_manager.hpp"
#include "framework/tables/table_manager.hpp"
#include "framework/text/localization_manager.hpp"
#include "framework/utils/utils.hpp"
#include "framework/views/tips_view.hpp"
#include "framework/views/ui_manager.hpp"
#include "framework/visual/skeleton_play.hpp"
#include "online/playerdata/data_manager.hpp"

namespace orb {
namespace {

std::string minutesAndSeconds(int seconds) {
    return TimeUtils::GetCountDownTime(seconds, false, true);
}

}  // namespace

void MatchingView::PlayerPlate::show(const BattlePlayer& player) const {
    head->sprite = AtlasManager::Instance()->GetSprite(player.icon);
    name->setText(player.nickName);
    cups->setNumber(player.cup);
    // A segment without a table entry leaves the icon as it was.
    if (const auto rank = TableManager::GetConfig<SegmentTbl>(player.segment)) {
        segIcon->sprite = AtlasManager::Instance()->GetSprite(rank->segmentIcon);
        segIcon->setNativeSize();
    }
}

void MatchingView::awake() {
    SingletonBehaviour::awake();
    btnCancel->clicked.add(*this, [this] { cancelMatch(); });
    UIManager::addClickSounds(node());
    hideView();
}

void MatchingView::showView() {
    setActive(true);
    findPart->setActive(true);
    enemyPart->setActive(false);
    nowtime = 0;
    isCancel = false;

    const DetailInfo& me = playerData().detalInfo;
    self_.show({.nickName = me.nickName,
                .icon = me.icon,
                .cup = me.seasonInfo.currentCupCount,
                .segment = me.seasonInfo.segment});
    // The expected wait is a random number of seconds, not a measurement.
    estlmated->setText(localized("match_waitTime", {minutesAndSeconds(Utils::RandomRange(6, 12))}));
    showElapsed(0);
    AudioManager::Instance()->PlayEffectAudio("search");
}

void MatchingView::update() {
    if (!findPart->activeSelf()) return;
    nowtime += Time::delta();
    // Time is rounded to the nearest second, so 0.4 shows 0 and 0.6 shows 1. The text is rebuilt
    // only when that whole number changes, not on each frame.
    if (const int whole = static_cast<int>(std::nearbyint(nowtime)); whole != shownSeconds_) showElapsed(whole);
    // Cancelling does not hide the search part, so update keeps running past the limit; isCancel
    // makes sure that the request and the tip are not repeated on every frame.
    if (nowtime >= searchLimit && !isCancel) {
        cancelMatch();
        TipsView::Instance()->ShowByKey("match_quit");
    }
}

void MatchingView::showElapsed(int seconds) {
    shownSeconds_ = seconds;
    elapsed->setText(localized("match_useTime", {minutesAndSeconds(seconds)}));
}

void MatchingView::cancelMatch() {
    GameMgr::Instance()->QuitMatchGame();
    isCancel = true;
}

void MatchingView::showOpponent(const BattlePlayer&, const BattlePlayer& enemy) {
    findPart->setActive(false);
    enemy_.show(enemy);
    enemyPart->setActive(true);
    versus->PlayOriginal();
    // A call left over from an earlier opponent is dropped first, otherwise the field could be
    // started twice.
    cancelCalls();
    callAfter(opponentTime, [this] { hideMe(); });
}

void MatchingView::hideMe() {
    hideView();
    GameMgr::Instance()->initField();
}

}  // namespace orb
