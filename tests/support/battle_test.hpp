// A fixture for matches: the whole client plays the stand-in server by real drags. After every result it checks that
// the replay alone has left the server's board on show, and before the result screen that every effect has ended.
//
//     options.server.match.fieldRule = 3;
//     startMatch({.card = CardId::Moon});
//     playCard();
//     playToResult();
#pragma once

#include "battle/board/game_util.hpp"
#include "battle/effects/clear_eff_view.hpp"
#include "battle/match/game_mgr.hpp"
#include "battle/screen/game_core_view.hpp"
#include "cards/data/card_id.hpp"
#include "cards/data/card_util.hpp"
#include "cards/effects/card_eff_view.hpp"
#include "devserver/core/tables.hpp"
#include "devserver/match/match_service.hpp"
#include "drive/board_driver.hpp"
#include "support/game_test.hpp"

namespace orb {

inline void PrintTo(const Cell& cell, std::ostream* out) {
    *out << writeRecord(cell);
}

class BattleTest : public GameTest {
protected:
    struct Hand {
        int card = CardId::Star;
        int perk1 = CardId::Shuffle, perk2 = CardId::Hummer;
    };

    // One short round, the player first, unless a test changes `options.server.match` before it starts its match.
    BattleTest() {
        options.server.match = {.seed = 1, .fieldRule = 0, .playerFirst = true, .rounds = 1, .robotWait = 0};
        options.amendSettings = [](Settings& settings) { settings.testButtons = true; };
    }

    // Logs in if that is still to do, and returns when the match has been found.
    void findMatch(const Hand& hand) {
        if (!session) enterLobby();
        server().matches().options() = options.server.match;
        drive::equip(*session, drive, hand.card, hand.perk1, hand.perk2);

        hand_ = hand;
        watchBoard();
        match().EnterMatchGame(hand.card, BattleType::Normal);
        drive.until("GameCoreView");
    }

    // Returns when the player may first move.
    void startMatch(const Hand& hand) {
        findMatch(hand);
        awaitTurn();
    }
    void startMatch() { startMatch(Hand()); }

    bool awaitTurn(double atMost = 180) { return drive::awaitTurn(drive, atMost); }

    // These three only act; `awaitTurn` sees the result played.
    void playMove() { drive::playBestMove(*session, drive); }
    void playCard() {
        drive.tap("gmAddEnergy");
        drive.wait(0.1);
        playSkill("btnCardSkill", hand_.card);
    }
    void playPerk(int slot) { playSkill(slot == 1 ? "btnSkill1" : "btnSkill2", slot == 1 ? hand_.perk1 : hand_.perk2); }

    // Plays moves up to the result screen, and checks that it shows the server's scores.
    void playToResult() {
        while (awaitTurn()) playMove();
        drive.until("ResultView", 0);
        const int seat = *room().seatOf(player());
        EXPECT_EQ(drive.text("ResultView/selfScore"), std::to_string(room().game().standing(seat)));
        EXPECT_EQ(drive.text("ResultView/enemyScore"), std::to_string(room().game().standing(1 - seat)));
        EXPECT_EQ(view().msgIndex + 1, std::ssize(room().log().entries()));
    }

    // `findMatch` does this; it is for a match that begins in another way.
    void watchBoard() {
        played.clear();
        effectsRunning_ = false;
        view().board().beforeServerBoard.remove(watcher_);
        view().board().beforeServerBoard.add(watcher_, [this](const std::vector<Cell>& cells) {
            played.push_back(view().msgIndex);
            if (checksBoards) expectOnShow(cells);
            if (afterReplay) afterReplay();
        });
        session->afterFrame = [this] { watchEffects(); };
    }

    static GameMgr& match() { return *GameMgr::Instance(); }
    static GameCoreView& view() { return *GameCoreView::Instance(); }
    dev::Room& room() { return *server().matches().roomOf(player()); }

    // The index of each result whose board has been laid over the balls.
    std::vector<int> played;
    // What a test wants to know at that moment, before the server's board hides it.
    std::function<void()> afterReplay;
    bool checksBoards = true;

private:
    void playSkill(std::string_view button, int id) { drive::playSkill(*session, drive, button, id); }

    void expectOnShow(const std::vector<Cell>& cells) {
        SCOPED_TRACE("after result " + std::to_string(view().msgIndex));
        EXPECT_EQ(view().board().node().children().size(), cells.size()) << "balls on show";
        for (const Cell& cell : cells) {
            const GameBall* ball = view().board().GetBall(cell);
            ASSERT_TRUE(ball) << "no ball at " << cell.x << "," << cell.y;
            EXPECT_EQ(ball->data(), cell);
            EXPECT_LT(glm::distance(ball->node().position, GameUtil::countBallPos(cell.coordinate())), 0.5f)
                << "the ball of " << cell.x << "," << cell.y << " is off its cell";
        }
    }

    // Closing the screen puts every effect away, so it is the frame before that which tells.
    void watchEffects() {
        if (!GameCoreView::Instance()) return;
        if (view().activeSelf()) {
            effectsRunning_ = !ClearEffView::Instance()->allRecovered() || !CardEffView::Instance()->idle();
        } else if (std::exchange(effectsRunning_, false) && checksBoards) {
            ADD_FAILURE() << "an effect was still out of its pool when the match closed";
        }
    }

    Hand hand_;
    Object watcher_;
    bool effectsRunning_ = false;
};

}  // namespace orb
