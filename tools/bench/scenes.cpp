/*
 * Leads one logged-in session through a fixed script and marks for the meter which stretches
 * count. The lobby comes first, because it logs the player in and the matches look him up as the
 * server's last player. Then come one match on a prepared board and one match for each card.
 * Whatever happens outside a call of measure, such as the start of a card's match, stays out of
 * the scenes.
 */
#include "bench/scenes.hpp"

#include "battle/match/game_mgr.hpp"
#include "cards/data/card_id.hpp"
#include "devserver/lobby/progress.hpp"
#include "devserver/match/match_service.hpp"
#include "drive/board_driver.hpp"
#include "drive/stand_in_player.hpp"
#include "framework/views/ui_manager.hpp"

namespace orb::bench {
namespace {

// Bombs and line balls in stripes that hold no line: any two of them swapped set off the whole board.
std::vector<Cell> boardOfSpecials() {
    std::vector<Cell> cells;
    for (int x = 0; x < 7; ++x) {
        for (int y = 0; y < 7; ++y) {
            // Neighbours differ in colour by 1 along x and by 2 along y, modulo 6, so no two that
            // touch are alike. At y = 3 the effect runs from 1 to 4 and is never 0: x = 2 gives 3
            // and x = 3 gives 4. Elsewhere it is 0 to 3.
            cells.push_back({.x = x,
                             .y = y,
                             .color = static_cast<BallColor>((x + 2 * y) % 6),
                             .specialEffects = static_cast<SpecialEffect>(y == 3 ? 1 + x % 4 : (x * y) % 4)});
        }
    }
    return cells;
}

class Player {
public:
    Player(drive::Session& session, Meter& meter) : session_(session), meter_(meter) {}

    void lobby() {
        drive::enterLobby(session_, driver_,
                          [this](dev::Player& player) { dev::addCups(server().hub(), player, 100); });
        driver_.wait(3);
        meter_.measure(idleScene, [this] { driver_.wait(12); });
        meter_.measure("pager swipe", [this] {
            // The swipes cancel out: two one way, four back, two the first way again.
            for (const int way : {1, 1, -1, -1, -1, -1, 1, 1}) {
                driver_.drag({-200 * way, -460}, {200 * way, -460});
                driver_.wait(0.7);
            }
        });
        meter_.measure("every view", [this] {
            driver_.tap("BtnNormalGame");
            lookAndClose();
            for (const char* view :
                 {"ui_score", "ui_adView", "ui_month", "ui_first", "ui_config", "ui_bind", "ui_luckydraw"}) {
                engine().post([view] { UIManager::Instance()->ShowUI(view); });
                lookAndClose();
            }
        });
    }

    void cascade() {
        // Here the start and the end of the match are part of the scene, unlike in card.
        meter_.measure("long cascade", [this] {
            startMatch(CardId::Star, boardOfSpecials());
            drive::swapCells(driver_, {2, 3}, {3, 3});
            playOut();
            leaveMatch();
        });
    }

    void card(int id) {
        startMatch(id, {});
        driver_.tap("gmAddEnergy");
        driver_.wait(0.1);
        // All cards share this name and so add up to one scene. The meter takes a known name only
        // if it is the last one, so no other scene may be measured between two cards.
        meter_.measure("every card", [&] {
            drive::playSkill(session_, driver_, "btnCardSkill", id);
            playOut();
        });
        leaveMatch();
    }

private:
    dev::DevServer& server() { return session_.server(); }

    void lookAndClose() {
        driver_.wait(1.5);
        engine().post([] { UIManager::Instance()->CloseUI(); });
        driver_.wait(0.2);
    }

    void startMatch(int card, std::vector<Cell> board) {
        // The whole set of options is replaced, so any that is not listed returns to its default.
        // This has to precede entering the match, and the fixed seed helps one run to resemble the
        // next.
        server().matches().options() = {
            .seed = 1, .fieldRule = 0, .board = std::move(board), .playerFirst = true, .robotWait = 0};
        drive::equip(session_, driver_, card, CardId::Shuffle, CardId::Hummer);
        engine().post([card] { GameMgr::Instance()->EnterMatchGame(card, BattleType::Normal); });
        driver_.until("GameCoreView");
        drive::awaitTurn(driver_);
    }

    // The server pushes just before a frame, so a delay of 0 is a playback that starts in that frame.
    void playOut() {
        const auto& log = server().matches().roomOf(server().lastPlayer())->log();
        // Any entry ends this wait, so it relies on a log that is empty when the match starts, and
        // on one playOut to a match.
        driver_.untilTrue("the result", [&] { return !log.entries().empty(); });
        int late = 0;
        // Counts the frames until the client starts playing: 2 means that two more had to run. A
        // playback that never starts is entered as 60 instead of hanging the benchmark.
        for (; !GameMgr::Instance()->playing() && late < 60; ++late) session_.frame();
        meter_.resultDelays.push_back(late);
        drive::awaitTurn(driver_);
    }

    void leaveMatch() {
        driver_.tap("gmWin");
        driver_.until("ResultView");
        driver_.wait(2);
        driver_.tap("ResultView/btnSure");
        driver_.wait(3);
    }

    drive::Session& session_;
    Meter& meter_;
    // The lambda holds the address of this Player, so a copy would go on driving through the
    // original.
    drive::Driver driver_{[this] { session_.frame(); }};
};

}  // namespace

void playScenes(drive::Session& session, Meter& meter, int lastCard) {
    Player player(session, meter);
    player.lobby();
    player.cascade();
    for (int id = 1; id <= lastCard; ++id) player.card(id);
}

}  // namespace orb::bench
