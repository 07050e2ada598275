// Chooses actions for the player on turn: the best in sight for a test, and a beatable mix for an opponent.
#pragma once

#include "devserver/rules/game.hpp"

namespace orb::rules {

struct Action {
    int skill = 0;  // 0 for a move.
    Spots spots;
};

// The two spots of the move that promises most.
Spots bestMove(const Game& game);
// The targets with which a skill does most; nothing if it would be refused whatever it is aimed at.
std::optional<Spots> bestTargets(const Game& game, int skill);

class Robot {
public:
    static constexpr int leastSharp = 5, mostSharp = 75;

    // `sharpness` is the percentage of its moves for which it looks for the best; the others are any legal move.
    explicit Robot(std::uint64_t seed, int sharpness = leastSharp) : dice_(seed), sharpness_(sharpness) {}

    // Makes it use a perk as soon as it can, instead of keeping it for some later round.
    void setEager(bool eager) { eager_ = eager; }
    // Nothing when the board allows no action at all.
    std::optional<Action> choose(const Game& game);
    int thinkMilliseconds() { return dice_.between(1000, 3000); }

private:
    Dice dice_;
    int sharpness_;
    bool eager_ = false;
};

}  // namespace orb::rules
