/*
 * Turns one room record into a bracket cell: a caption that follows the match status, the turn
 * markers, the arrow and the two player lines. ResetInfo sends an empty record down the same path,
 * so a cleared cell and a filled one are drawn by the same code.
 */
#include "lobby/tournament/cup_battle_item.hpp"

#include "engine/ui/text.hpp"
#include "framework/text/localization_manager.hpp"

namespace orb {
namespace {

std::string resultCaption(const TourBattleRoomSimple& room) {
    for (const auto* side : {&room.player1, &room.player2}) {
        if (isLocalPlayer(*side)) return localized((*side)->isWin ? "cup_tips_yw" : "cup_tips_yl");
    }
    const auto& winner = room.player1 && room.player1->isWin ? room.player1 : room.player2;
    return localized("cup_tips_win", {winner ? winner->nickName : "???"});
}

}  // namespace

void CupBattleItem::BindValue(const TourBattleRoomSimple& roomInfo) {
    RoomId = roomInfo.roomId;
    switch (roomInfo.status) {
        case BattleStatus::NoPlayer:
        case BattleStatus::WaitingForPlayer: TitleLabel->setText(localized("cup_tips_wait")); break;
        case BattleStatus::Waiting: TitleLabel->setText(localized("cup_tips_wait_play")); break;
        // Keeps the caption that is already there.
        case BattleStatus::Starting: break;
        case BattleStatus::Started:
            TitleLabel->setText(localized("cup_tips_round", {roomInfo.round}));
            showMarkers(roomInfo.red, !roomInfo.red);
            break;
        case BattleStatus::End:
            TitleLabel->setText(resultCaption(roomInfo));
            showMarkers(false, false);
            break;
    }
    lightArrow(roomInfo.status == BattleStatus::End);
    Players[0]->BindValue(roomInfo.player1, roomInfo.status);
    Players[1]->BindValue(roomInfo.player2, roomInfo.status);
}

void CupBattleItem::ResetInfo() {
    BindValue({});
    showMarkers(false, false);
}

void CupBattleItem::showMarkers(bool red, bool other) {
    Points[0]->setActive(red);
    Points[1]->setActive(other);
}

}  // namespace orb
