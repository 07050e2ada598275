/*
 * Draws the round and action marks by switching pictures that build has made, so the refresh
 * methods may run only after it.
 */
#include "battle/screen/pips.hpp"

#include <fmt/format.h>

#include "battle/match/game_mgr.hpp"
#include "framework/look/screens.hpp"
#include "framework/resources/atlas_manager.hpp"

namespace orb {

void RoundCell::build() {
    node().size = Vec2(24);
    unSelBg = &look::picture(node(), "unSelBg", "bg/unsel_1");
    selBg = &look::picture(node(), "selBg", "bg/sel_1");
}

void RoundCell::freshIcon() {
    // The pictures ending in 1 are for the local player's turn, those ending in 2 for the
    // opponent's.
    const int side = GameMgr::Instance()->selfRound() ? 1 : 2;
    unSelBg->sprite = AtlasManager::Instance()->GetBgSprite(fmt::format("unsel_{0}", side));
    selBg->sprite = AtlasManager::Instance()->GetBgSprite(fmt::format("sel_{0}", side));
}

void RoundCell::freshRound(bool isSel) {
    selBg->setActive(isSel);
    unSelBg->setActive(!isSel);
}

void ActionCell::build() {
    node().size = {36, 48};
    look::picture(node(), "socket", "bg/action_socket");
    icon = &look::picture(node(), "icon", own_ ? "bg/action_1" : "bg/action_2");
    look::popUp(icon->node());
}

// Only the icon is switched; the socket stays, so a spent action leaves an empty place.
void ActionCell::freshShow(bool isShow) {
    icon->setActive(isShow);
}

}  // namespace orb
