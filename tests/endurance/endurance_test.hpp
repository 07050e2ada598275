// What the long tests share. Each plays a short fixed set unless its variable asks for more (see scripts/endure).
#pragma once

#include "support/battle_test.hpp"

namespace orb {

inline int countFrom(const char* variable, int usual) {
    const char* asked = std::getenv(variable);
    return asked ? std::stoi(asked) : usual;
}

// As many seeds as the variable asks for, from ORB_FIRST_SEED on (0), so that a run can meet matches never played.
inline auto seedsFrom(const char* countVariable, int usual) {
    const int first = countFrom("ORB_FIRST_SEED", 0);
    return testing::Range(first, first + countFrom(countVariable, usual));
}

// Each test is named after its seed, not its place in the run, so that a failure names the match to play again.
inline std::string seedName(const testing::TestParamInfo<int>& info) {
    return std::to_string(info.param);
}

class EnduranceTest : public BattleTest {
protected:
    // Successive seeds go through every field rule, card and perk, both orders of play and both kinds of opponent.
    Hand dealMatch(int seed, int rounds) {
        dev::MatchOptions& match = options.server.match;
        match = {.seed = seed,
                 .fieldRule = seed % 12,
                 .playerFirst = seed / 12 % 2 == 0,
                 .rounds = rounds,
                 .startEnergy = 9,
                 .robotWait = 0,
                 .robotCard = 1 + seed % 28,
                 .robotPerks = {1003 + seed % 8},
                 .liveRobot = seed % 5 < 2};
        // Reduced before the product, which the highest seeds would make overflow.
        card_ = 1 + seed % 28 * 5 % 28;
        perk_ = 1002 + seed % 9;
        return {.card = card_, .perk2 = perk_};
    }

    // Uses the card and the perk when they are to hand, and otherwise moves.
    void playOn() {
        // A banner that hides by its own timer may outlast a match that ends right after its card.
        session->afterFrame = nullptr;
        for (int action = 0; awaitTurn(600); ++action) {
            if (room().isOver()) {
                // The client has yet to hear of it.
                drive.wait(0.5);
                continue;
            }
            const auto use = [this](const char* button, int id) {
                const rules::Game& game = room().game();
                if (!drive.visible(button) || !game.canUse(id) || !rules::bestTargets(game, id)) return false;
                drive::playSkill(*session, drive, button, id);
                return true;
            };
            const bool usedSkill = action % 3 == 1 && (use("btnCardSkill", card_) || use("btnSkill2", perk_));
            if (!usedSkill) playMove();
            // A result that came in the middle of the aiming may have left it unfinished.
            if (drive.visible("btnCancel1") && drive::playerMayMove()) drive.tap("btnCancel1");
        }
        playToResult();
    }

private:
    int card_ = 0, perk_ = 0;
};

}  // namespace orb
