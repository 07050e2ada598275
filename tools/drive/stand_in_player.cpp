/*
 * Plays the client by tapping its buttons and cells, but takes its choices from the game the
 * server holds. Changes to the account are written into the server's player record and then
 * committed. enterLobby comes first, because the rest works on the player who logged in there, and
 * moves need that player to be in a room.
 */
#include "drive/stand_in_player.hpp"

#include "battle/screen/game_core_view.hpp"
#include "cards/data/card_util.hpp"
#include "devserver/core/tables.hpp"
#include "devserver/match/match_service.hpp"
#include "drive/board_driver.hpp"

namespace orb::drive {
namespace {

constexpr int aimedBySwap = 2;

// Call this only while the player is in a room, since the lookup's result is dereferenced at once.
const rules::Game& gameOf(Session& session) {
    return session.server().matches().roomOf(session.server().lastPlayer())->game();
}

}  // namespace

void enterLobby(Session& session, Driver& driver, const std::function<void(dev::Player&)>& prepare) {
    dev::DevServer& server = session.server();
    driver.until("GuestBtn");
    driver.tap("GuestBtn");
    driver.untilTrue("the login", [&] { return !server.registrations().empty(); });
    driver.wait(0.1);
    dev::Player& player = server.lastPlayer();
    player.detail.guidanceCheckpoints = true;
    // Runs before the commit, so its changes go out together with the tutorial flag.
    if (prepare) prepare(player);
    server.commit(player);
    driver.until("main");
    driver.wait(0.1);
}

void equip(Session& session, Driver& driver, int card, int perk1, int perk2) {
    dev::DevServer& server = session.server();
    dev::Player& player = server.lastPlayer();
    // Owned cards are counted by item id, while the slots below take card ids. An id passed twice
    // is counted twice.
    for (const int id : {card, perk1, perk2}) ++player.detail.packageItemMap[server.hub().tables().card(id)->itemId];
    player.detail.propInfo = {perk1, perk2};
    server.commit(player);
    driver.wait(0.1);
}

bool awaitTurn(Driver& driver, double atMost) {
    const auto open = [] { return GameCoreView::Instance()->activeSelf(); };
    // A closed battle screen ends the wait too, or a finished battle would run into the time
    // limit.
    driver.untilTrue(
        "the player's turn", [&] { return playerMayMove() || !open(); }, atMost);
    return open();
}

void playBestMove(Session& session, Driver& driver) {
    const auto spots = rules::bestMove(gameOf(session));
    swapCells(driver, spots.at(0), spots.at(1));
}

void playSkill(Session& session, Driver& driver, std::string_view button, int id) {
    const auto targets = rules::bestTargets(gameOf(session), id);
    // Thrown before the tap, so the button stays unpressed.
    if (!targets) throw DriveError("skill " + std::to_string(id) + " has no use on this board");
    driver.tap(button);
    if (CardUtil::GetCard(id)->needSel == aimedBySwap) return swapCells(driver, targets->at(0), targets->at(1));
    for (const CellCoordinate cell : *targets) tapCell(driver, cell);
}

}  // namespace orb::drive
