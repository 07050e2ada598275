/*
 * Follows one tournament from entry to leaving. OnEnter takes the offer stored in the player data
 * and subscribes to the push that names the player's room; followRoom then swaps that subscription
 * for the room's own, whose states go through onRoomState to the bracket cells. When the
 * tournament ends, the view asks for the prize, which waits in `rewards` until no match view is
 * open. leave() clears the state and both subscriptions, and late replies test tourInfo to learn
 * whether that has happened.
 */
#include "lobby/tournament/cup_view.hpp"

#include "battle/match/game_mgr.hpp"
#include "engine/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "framework/events/event_dispatcher.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/reward/get_manager.hpp"
#include "framework/views/tips_view.hpp"
#include "lobby/reward_strip.hpp"
#include "lobby/tournament/cup_battle_item.hpp"
#include "lobby/tournament/rule_panel.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/requests/addresses.hpp"
#include "online/requests/log_failure.hpp"
#include "online/requests/tcp_manager.hpp"

namespace orb {
namespace {

constexpr float scrollLockTime = 0.3f;
constexpr float bannerTime = 5;

void refuseToLeave() {
    TipsView::Instance()->ShowByKey("cup_tips_notQuite");
}

}  // namespace

void CupView::awake() {
    UIBase::awake();
    Close->clicked.add(*this, [this] { askToLeave(); });
    RuleBtn->clicked.add(*this, [this] { RuleObj->toggle(tourData.value_or(TourItem{}).rules); });
    EventDispatcher::instance().Regist(EventDef::Event_ShowStaring, {this, &CupView::ShowStaring});
}

// The manager is tested first because dropRoom uses it without a check.
void CupView::onDestroy() {
    if (TcpManager::Instance()) dropRoom();
}

void CupView::OnEnter(const Args&) {
    Scroll->setEnabled(false);
    callAfter(scrollLockTime, [this] { Scroll->setEnabled(true); });
    // Wipes what the cells showed before. InitRoomInfo below paints them again if a room state is
    // still held, as when a view above this one closes.
    for (CupBattleItem* cell : allRooms) cell->ResetInfo();
    RuleObj->setActive(false);
    StartingObj->setActive(false);

    GameMgr::Instance()->RegisterReadyStatus();
    tourData = playerData().CurrTourInfo;
    showOffer();
    followPlayerRoom();
    InitRoomInfo();
}

void CupView::showOffer() {
    const TourItem offer = tourData.value_or(TourItem{});
    const AtlasManager& atlas = *AtlasManager::Instance();
    AwardIcon->sprite = atlas.GetSprite(offer.icon);
    RuleIcon->sprite = atlas.GetSprite(offer.rules.empty() ? "rule_normal" : offer.rules[0].icon);
    ShowItems->show(offer.rewardItems);
    chooseCells(offer.playerCount);
}

// The view is entered again whenever one above it closes, and each registration would bring every push once more.
void CupView::followPlayerRoom() {
    if (std::exchange(awaitsRoom_, true)) return;
    TcpManager::Instance()->Register<TourPlayerRoom>(*this, TcpUrlConst::TourPlayerRoom + playerData().PlayerID,
                                                     [this](const TourPlayerRoom& room) { followRoom(room.roomId); });
}

// The same room may be named again after a re-entry, and its subscription is then kept. Otherwise
// the old room goes first, since dropRoom unregisters by the id still in roomID.
void CupView::followRoom(const std::string& roomId) {
    dropPlayerRoom();
    if (roomID == roomId) return;
    dropRoom();
    roomID = roomId;
    TcpManager::Instance()->Register<TourBattleInfo>(*this, TcpUrlConst::TourRoom + roomId,
                                                     [this](TourBattleInfo state) { onRoomState(std::move(state)); });
}

void CupView::dropPlayerRoom() {
    if (!std::exchange(awaitsRoom_, false)) return;
    TcpManager::Instance()->Unregister(TcpUrlConst::TourPlayerRoom + playerData().PlayerID);
}

void CupView::dropRoom() {
    if (const auto room = std::exchange(roomID, {})) TcpManager::Instance()->Unregister(TcpUrlConst::TourRoom + *room);
}

void CupView::onRoomState(TourBattleInfo state) {
    tourInfo = std::move(state);
    InitRoomInfo();
    if (tourInfo->status != TourBattleStatus::End) return;
    TcpManager::Instance()->Send<TourBattleEndReq, TourBattleEndInfo>(
        *this, TcpUrlConst::TourBattleEnd, {},
        [this](TourBattleEndInfo reply) {
            // The end may be pushed again, and the prize is told only once.
            if (!reply.rewards.empty()) rewards = std::move(reply.rewards);
            // The view was left before this reply came, so leave() has already made its own
            // attempt and the prize is offered here. Otherwise update() brings it up.
            if (!tourInfo) showRewards();
        },
        logFailure);
}

void CupView::InitRoomInfo() {
    if (!tourInfo) return;
    chooseCells(tourInfo->playerCount);
    const auto& rooms = tourInfo->tourBattleRooms;
    // Rooms and cells are paired by index, in the order that chooseCells lists them; a surplus on
    // either side is passed over.
    for (std::size_t i = 0; i < std::min(allRooms.size(), rooms.size()); ++i) allRooms[i]->BindValue(rooms[i]);
}

void CupView::ShowStaring() {
    StartingObj->setActive(false);
    StartingObj->setActive(true);
    // Without this, a second event at 3 s would have its banner hidden at 5 s by the first timer
    // instead of at 8 s.
    cancelCalls("banner");
    callAfter(
        bannerTime, [this] { StartingObj->setActive(false); }, "banner");
}

void CupView::update() {
    // Tries again at each tick, so a prize that arrived during a match appears after the match
    // view has closed.
    if (!refreshTime.tick()) return;
    showRewards();
}

void CupView::showRewards() {
    if (rewards.empty() || GameMgr::Instance()->matchViewOpen()) return;
    GetManager::Instance()->ShowItems(std::exchange(rewards, {}));
}

void CupView::askToLeave() {
    if (!tourInfo) {
        // Once the match request has been refused or has failed, no room state will ever come.
        if (!GameMgr::Instance()->isMatching()) leave();
        return;
    }
    if (tourInfo->status == TourBattleStatus::End) return leave();
    if (tourInfo->status == TourBattleStatus::Started) return CanExit() ? leave() : refuseToLeave();
    // Neither started nor ended: the server has to agree to the withdrawal.
    TcpManager::Instance()->Send<QuitMatchReq, QuitMatchResp>(
        *this, TcpUrlConst::QuitMatch, {BattleType::Tour, tourInfo->tourType},
        [this](const QuitMatchResp& reply) {
            // Without tourInfo the view has already been left, and the answer no longer matters.
            if (tourInfo) reply.success ? leave() : refuseToLeave();
        },
        logFailure);
}

// Searches from the last room back, so the player's latest match is looked at first. An empty
// rival seat there means that a match is still ahead and bars leaving. Trailing, say 2 to 5,
// permits it. With a lead or a draw the search goes on to his earlier match, and running out of
// rooms means no.
bool CupView::CanExit() const {
    if (!tourInfo) return true;
    const auto& rooms = tourInfo->tourBattleRooms;
    for (auto room = rooms.rbegin(); room != rooms.rend(); ++room) {
        const bool first = isLocalPlayer(room->player1);
        if (!first && !isLocalPlayer(room->player2)) continue;
        const auto& own = first ? room->player1 : room->player2;
        const auto& rival = first ? room->player2 : room->player1;
        if (!rival) return false;
        if (own->score < rival->score) return true;
    }
    return false;
}

void CupView::leave() {
    tourData.reset();
    tourInfo.reset();
    GameMgr::Instance()->QuitTour();
    GameMgr::Instance()->UnRegisterReadyStatus();
    Log::error("注销房间信的长链接");
    dropPlayerRoom();
    dropRoom();
    UIManager::Instance()->CloseUI(name());
    // A prize that has not had its turn would otherwise appear at the start of the next tournament.
    showRewards();
}

}  // namespace orb
