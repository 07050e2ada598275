// The search, the start and the end of a match. The order of its results is in game_mgr_results.cpp.
#include "battle/match/game_mgr.hpp"

#include "battle/effects/game_field_mgr.hpp"
#include "battle/screen/battle_hud.hpp"
#include "battle/screen/game_core_view.hpp"
#include "battle/screen/matching_view.hpp"
#include "battle/screen/result_view.hpp"
#include "engine/log.hpp"
#include "framework/events/event_dispatcher.hpp"
#include "framework/resources/audio_manager.hpp"
#include "framework/views/tips_view.hpp"
#include "framework/views/ui_manager.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/requests/tcp_manager.hpp"

namespace orb {
namespace {

std::string matchChannel() {
    return TcpUrlConst::PublishMatch + playerData().PlayerID;
}

std::string readyChannel() {
    return TcpUrlConst::PublishReady + playerData().PlayerID;
}

bool inTournament() {
    return UIManager::Instance()->isCurrent("ui_cup");
}

MatchReq matchRequest(BattleType type, int card, int tourType) {
    const PropInfo perks = playerData().detalInfo.propInfo;
    return {type, card, perks.propLeft, perks.propRight, tourType};
}

}  // namespace

// The server delivers a push once for each time that its channel was registered.
template <class Push>
void GameMgr::subscribe(const std::string& channel, std::function<void(Push)> handler) {
    // Only the first call for a channel registers it, and its handler stays; later calls do
    // nothing until `unsubscribe`.
    if (channels_.insert(channel).second) TcpManager::Instance()->Register<Push>(*this, channel, std::move(handler));
}

void GameMgr::unsubscribe(const std::string& channel) {
    if (channels_.erase(channel)) TcpManager::Instance()->Unregister(channel);
}

bool GameMgr::matchViewOpen() const {
    return GameCoreView::Instance()->activeSelf() || MatchingView::Instance()->activeSelf() ||
           ResultView::Instance()->activeSelf();
}

void GameMgr::EnterMatchGame(int card, BattleType type) {
    // The flag is set in the same step as it is tested, so a second call during a search sends no
    // second request. `MatchFail`, `QuitTour` and `showResultView` clear it.
    if (std::exchange(isMatching_, true)) return;
    battleType = type;
    const MatchReq request = matchRequest(type, card, 0);
    UIManager::Instance()->CloseUI("ui_card");
    MatchingView::Instance()->showView();
    Log::info("MatchReq:{0}", writeRecord(request));
    RegisterReadyStatus();
    sendMatchReq(request);
}

void GameMgr::EnterMatchTourGame(int card, int tourType) {
    if (std::exchange(isMatching_, true)) return;
    UIManager::Instance()->CloseUI("ui_card");
    UIManager::Instance()->ShowUI("ui_cup");
    sendMatchReq(matchRequest(BattleType::Tour, card, tourType));
}

void GameMgr::sendMatchReq(const MatchReq& request) {
    // Registered before the request goes out, because the match arrives as a push on this channel,
    // which may come ahead of the reply. The reply itself only reports an error.
    RegisterMatchUrl();
    TcpManager::Instance()->Send<MatchReq, MatchResp>(
        *this, TcpUrlConst::Match, request,
        [this](const MatchResp& reply) {
            Log::info("MatchResp:{0}", writeRecord(reply));
            if (reply.errorCode == 0) return;
            TipsView::Instance()->ShowByKey(fmt::format("error_code_{0}", reply.errorCode));
            MatchFail();
        },
        [this, type = request.roomType](const std::string&) {
            if (type != BattleType::Tour) Log::error("MatchReq ERROR");
            MatchFail();
        });
}

void GameMgr::MatchFail() {
    // The match can be found before the reply is lost.
    if (match_.phase != Phase::None) return;
    isMatching_ = false;
    unsubscribe(matchChannel());
    MatchingView::Instance()->hideView();
}

void GameMgr::QuitMatchGame() {
    TcpManager::Instance()->Send<QuitMatchReq, QuitMatchResp>(
        *this, TcpUrlConst::QuitMatch, {battleType, 0},
        [this](const QuitMatchResp& reply) {
            // The search ends only when the server agrees. On a refusal the channels stay
            // registered, so a match can still be found. If one was found in the meantime,
            // `MatchFail` leaves it running.
            if (!reply.success) return TipsView::Instance()->ShowByKey("cup_tips_notQuite");
            UnRegisterReadyStatus();
            MatchFail();
        },
        [](const std::string& error) { Log::error("{0}", error); });
}

void GameMgr::RegisterReadyStatus() {
    subscribe<BattleRoomResp>(readyChannel(), [](const BattleRoomResp&) {
        if (inTournament()) EventDispatcher::instance().DispatchEvent(EventDef::Event_ShowStaring);
        TcpManager::Instance()->Send(TcpUrlConst::TcpReady);
    });
}

void GameMgr::UnRegisterReadyStatus() {
    unsubscribe(readyChannel());
}

void GameMgr::RegisterMatchUrl() {
    subscribe<MatchResultInfo>(matchChannel(), [this](const MatchResultInfo& info) { onMatchFound(info); });
}

void GameMgr::onMatchFound(const MatchResultInfo& info) {
    if (match_.phase != Phase::None && info.roomId == match_.roomId) return;
    // A tournament keeps the channel, since its next match is announced there too.
    if (!inTournament()) {
        Log::info("Unregister matchUrl");
        unsubscribe(matchChannel());
    }
    UnRegisterReadyStatus();

    // Must come before `match_` is filled: it reads the old channel addresses from `match_` and
    // then resets it whole.
    leaveMatch();
    isMatching_ = true;
    fieldID = info.fieldId;
    // `curRed` keeps its default of true, so red has the first turn. With `info.red` false,
    // `selfOffensive` is false too, and `selfRound()` stays false until a result passes the turn.
    match_ = {.phase = Phase::Opening,
              .roomId = info.roomId,
              .selfInfo = info.myInfo,
              .enemyInfo = info.opponentInfo,
              .selfOffensive = info.red};
    MatchingView::Instance()->showOpponent(info.myInfo, info.opponentInfo);

    GameCoreView& view = *GameCoreView::Instance();
    view.initRuleItem(info.rules);
    view.hud().initPlayerInfo(info.myInfo, info.opponentInfo);
    view.initBoardData(info.board, info.roundNum, info.totalRound, info.roundTime);
    view.initSkill(info.myInfo.cardInfo, info.opponentInfo.cardInfo);
    GameFieldMgr::Instance()->setData(info.fieldCellInfoList, info.highLightInfo);

    // These three store their addresses in `match_`, so they must follow its assignment; otherwise
    // `leaveMatch` could not unsubscribe them.
    RegisterBattleUrl(info.battleUrl);
    RegisterSkillUrl(info.usePropUrl);
    RegisterTimeUrl(info.roundTimeUrl);
    AudioManager::Instance()->StopMain();
    AudioManager::Instance()->PlayBattle();
    EventDispatcher::instance().Regist(EventDef::Event_Reconnection, {this, &GameMgr::ReconnectionHandler});
}

void GameMgr::RegisterBattleUrl(const std::string& url) {
    match_.battleUrl = url;
    subscribe<BattleResp>(url, [this](const BattleResp& resp) { BattleRespCall(resp, false); });
}

void GameMgr::RegisterSkillUrl(const std::string& url) {
    match_.skillUrl = url;
    subscribe<UsePropResp>(url, [this](const UsePropResp& resp) { UsePropRespCall(resp, false); });
}

void GameMgr::RegisterTimeUrl(const std::string& url) {
    match_.timeUrl = url;
    subscribe<TimeResp>(url, [this](const TimeResp& resp) {
        Log::info("TimeResp");
        if (match_.phase == Phase::Over) return;
        // On the opponent's turn, while nothing is busy, a push can reveal a lost result. After
        // 12, a push of 11 is a clock running down, while 12 or 30 has started again and fetches
        // the backlog. Against a robot a single push is enough.
        checkClockForGap(resp.remainingTime);
        // `clockStarted` makes a later owed request go out with `isChange` false, so that it does
        // not start the turn's clock again. While results wait or play, the push leaves both flags
        // as they are.
        if (selfRound() && !busy()) {
            match_.clockStarted = true;
            match_.clockOwed = false;
        }
        GameCoreView::Instance()->setRemainTime(resp.remainingTime);
    });
}

void GameMgr::initField() {
    GameFieldMgr::Instance()->initField();
}

void GameMgr::sendExchangeBall(const Cell& cell1, const Cell& cell2) {
    TcpManager::Instance()->Send(TcpUrlConst::Battle, BattleReq{{cell1, cell2}, match_.battleUrl},
                                 [](const std::string& error) { Log::error("BattleReq send err:{}", error); });
}

void GameMgr::sendUseProp(int id, std::optional<std::vector<Cell>> cells) {
    TcpManager::Instance()->Send(TcpUrlConst::UseProp, UsePropReq{id, std::move(cells)},
                                 [](const std::string& error) { Log::error("UsePropReq send err:{}", error); });
}

void GameMgr::addCardEnergy() {
    TcpManager::Instance()->Send(GMUrlConst::AddCardEnergy);
}

void GameMgr::showResultView() {
    // A copy, because `leaveMatch` resets `match_` before the result screen reads the players and
    // the end record.
    const Match ended = match_;
    isMatching_ = false;
    GameCoreView::Instance()->ExitGame();
    leaveMatch();
    if (ended.outcome.endData) {
        ResultView::Instance()->showView(*ended.outcome.endData, ended.selfInfo, ended.enemyInfo);
    } else {
        Log::error("The match in room {0} ended without an end record", ended.roomId);
        // `onMatchFound` dropped the ready channel. With no result screen to show, a tournament
        // player listens again here, so that the next ready push is answered.
        if (inTournament()) RegisterReadyStatus();
    }
    AudioManager::Instance()->StopBattle();
    AudioManager::Instance()->PlayMain();
}

void GameMgr::leaveMatch() {
    // The addresses are read from `match_`, so this must come before its reset. The match-found
    // and ready channels are not touched here.
    for (const std::string& url : {match_.battleUrl, match_.skillUrl, match_.timeUrl}) unsubscribe(url);
    EventDispatcher::instance().UnRegist(EventDef::Event_Reconnection, {this, &GameMgr::ReconnectionHandler});
    // Ends a clock request that still waits, which would otherwise go on into the next match's
    // state.
    stopRoutines();
    // A backlog request may still be on its way. Its callbacks hold the serial they were sent
    // with, so with 4 held and 5 here they do nothing, and the old room's results stay out of the
    // next match's backlog.
    ++fetchSerial_;
    match_ = {};
}

}  // namespace orb
