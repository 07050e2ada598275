/*
 * Shows the outcome of a match and lets the rewards count up. showView fills both panels from the
 * local player's record and starts a short wait, after which update doubles the cups and gold if
 * the record says so. The double button plays an advert, reports it to the server and then closes
 * the screen just as the confirm button does. Closing either reports the player ready for the
 * tournament or shows the rewards being collected.
 */
#include "battle/screen/result_view.hpp"

#include "battle/match/game_mgr.hpp"
#include "cards/data/card_util.hpp"
#include "engine/crypto/guid.hpp"
#include "engine/log.hpp"
#include "framework/look/count_up.hpp"
#include "framework/look/widgets.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/resources/audio_manager.hpp"
#include "framework/reward/get_manager.hpp"
#include "framework/text/localization_manager.hpp"
#include "framework/views/ui_manager.hpp"
#include "framework/visual/skeleton_play.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/requests/tcp_manager.hpp"
#include "online/sdk/watched_advert.hpp"

namespace orb {
namespace {

constexpr float countTime = 0.5f;
// Longer than countTime, so the first count has reached its end before the doubled one starts from
// there.
constexpr float doublingDelay = 1;

bool inTournament() {
    return UIManager::Instance()->isCurrent("ui_cup");
}

void countToDouble(Text& label, int count) {
    // Counts from the amount already shown to twice that, so 50 runs on to 100. The clamp keeps
    // the doubling within int: the largest target is 2 * 1073741823 = 2147483646.
    constexpr int limit = std::numeric_limits<int>::max() / 2;
    countGrouped(label, count, 2 * std::clamp(count, -limit, limit), countTime);
}

void playIf(SkeletonPlay& ani, bool shown) {
    ani.setActive(shown);
    if (shown) ani.PlayOriginal();
}

}  // namespace

const BattleEndPlayerInfo& ResultView::ownRecord(const BattleEnd& data) {
    // If the first record is not the local player's, the second is taken without a test. The
    // reference is valid only as long as the data passed in.
    return data.player1Info.playerId == playerData().PlayerID ? data.player1Info : data.player2Info;
}

void ResultView::PlayerPanel::show(const BattlePlayer& player, int points, bool won) const {
    head->sprite = AtlasManager::Instance()->GetSprite(player.icon);
    card->sprite = AtlasManager::Instance()->GetSprite(CardUtil::GetCardIconUrl(player.cardInfo.cardNum));
    name->setText(player.nickName);
    score->setNumber(points);
    crown->setActive(won);
}

void ResultView::awake() {
    SingletonBehaviour::awake();
    btnDouble->clicked.add(*this, [this] { clickDouble(); });
    btnSure->clicked.add(*this, [this] { clickSure(); });
    UIManager::addClickSounds(node());
    hideView();
}

void ResultView::onEnable() {
    // Checked at each opening, because the same view serves tournament and ordinary matches; in a
    // tournament the rewards cannot be doubled.
    AtlasManager::SetButtonEnable(*btnDouble, !inTournament());
}

void ResultView::showView(const BattleEnd& data, const BattlePlayer& selfInfo, const BattlePlayer& enemyInfo) {
    // Hiding first starts the opening clips again, should the last match's result still be up.
    hideView();
    setActive(true);
    // This has to come first: it stores _endInfo, which the enemy panel and the stars read without
    // testing it.
    freshSelf(ownRecord(data), selfInfo);
    freshEnemy(enemyInfo);
    freshStar();
    _state = viewState::Start;
    waitTime.start(doublingDelay);
}

void ResultView::freshSelf(const BattleEndPlayerInfo& info, const BattlePlayer& player) {
    _endInfo = info;
    self_.show(player, info.score, info.isWin);

    // The sign is a label of its own, so the amount counts up from 0 in both cases: a loss of 8
    // cups is a "-" beside an 8. With no cups the sign is hidden.
    cupSymbol->setText(info.isWin ? "+" : "-");
    cupSymbol->style.color = info.isWin ? look::green : look::rivalRed;
    cupSymbol->setActive(info.gotCups > 0);
    countGrouped(*eardCup, 0, info.gotCups, countTime);
    countGrouped(*eardMoney, 0, info.gotGold, countTime);
    countGrouped(*eardActive, 0, info.gotIntegral, countTime);

    playIf(*winAni1, info.isWin);
    playIf(*winAni2, info.isWin);
    playIf(*loseAni1, !info.isWin);
    resultText->setText(localized(info.isWin ? "you_win" : "you_lose"));
    resultText->style = info.isWin ? look::title(resultText->style.size) : look::plain(resultText->style.size);
    AudioManager::Instance()->PlayEffectAudio(info.isWin ? "victory" : "fail");
}

void ResultView::freshEnemy(const BattlePlayer& player) {
    enemy_.show(player, _endInfo->opponentScore, !_endInfo->isWin);
}

void ResultView::freshStar() {
    for (int i = 0; i < std::ssize(stars); ++i) {
        // With gotStars at 2 the looks are 1, 1 and 2: two stars earned and one not.
        const int look = i < _endInfo->gotStars ? 1 : 2;
        stars[i]->sprite = AtlasManager::Instance()->GetSprite(fmt::format("ui_icon_star_{0}", look));
    }
}

void ResultView::update() {
    // The state moves on to End in the same update, so the doubling starts once per showView.
    if (_state == viewState::Eard) {
        if (_endInfo->isDouble) doubleRewards();
        _state = viewState::End;
    } else if (_state == viewState::Start && waitTime.tick()) {
        _state = viewState::Eard;
    }
}

// The activity points keep their single value, which is why there are flames over the other two
// rewards only.
void ResultView::doubleRewards() {
    countToDouble(*eardCup, _endInfo->gotCups);
    countToDouble(*eardMoney, _endInfo->gotGold);
    fireObj->setActive(true);
}

void ResultView::clickDouble() {
    SDKManager::Instance()->PlayVideoAd(AdType::DoubleMoney, *this, [this] {
        TcpManager::Instance()->Send<BattleEndAdReq, BattleEndAdResp>(
            *this, TcpUrlConst::BattleEndAd, {newGuidDigits(), static_cast<int>(AdType::DoubleMoney)},
            [this](const BattleEndAdResp& reply) {
                Log::info("BattleEndAdReq result:{0}", reply.status);
                // The reply may arrive after the player has closed the screen; closing it again
                // would report readiness or show the rewards a second time.
                if (activeSelf()) clickSure();
            },
            [](const std::string&) {
                Log::error("BattleEndAdReq Error");
                tellRewardUnclaimed();
            });
    });
}

void ResultView::clickSure() {
    CheckCurrentUI();
    hideView();
}

void ResultView::CheckCurrentUI() {
    if (inTournament()) {
        // In a tournament, leaving the result is what tells the match manager that the player is
        // ready. Elsewhere the rewards are shown only if no other UI is open, and only the kinds
        // with an amount above 0.
        GameMgr::Instance()->RegisterReadyStatus();
    } else if (!UIManager::Instance()->CurrentUI() && _endInfo) {
        GetManager::Instance()->ShowBattleEndObj(_endInfo->gotGold > 0, _endInfo->gotCups > 0,
                                                 _endInfo->gotIntegral > 0);
    }
}

void ResultView::hideView() {
    clearEffect();
    setActive(false);
}

void ResultView::clearEffect() {
    fireObj->setActive(false);
}

}  // namespace orb
