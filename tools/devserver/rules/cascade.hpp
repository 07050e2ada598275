// Plays out what one action sets off: lines clear, specials fire, balls fall, until the board rests.
//
// Within a step each ball is listed once, by whatever hits it first, and a special ball that is hit is always fired.
// The client relies on both: it finds its waves by following the lists, and removes a special only by firing it.
#pragma once

#include "devserver/rules/field.hpp"

namespace orb::rules {

// What the battle rules make a ball worth to the mover.
struct Scoring {
    std::array<int, side> columns{1, 1, 1, 1, 1, 1, 1};
    std::array<int, side> rows{1, 1, 1, 1, 1, 1, 1};
    BallColor ownColor = BallColor::blue;
    std::vector<BallColor> energyColors;
};

// What an action has earned.
struct Tally {
    int score = 0;
    int energy = 0;
    int balls = 0, specialsMade = 0, bladesFired = 0;
    bool hitBorder = false;
};

class Cascade {
public:
    using Steps = std::vector<BattleSteps>;

    Cascade(Board& board, Field& field, Dice& dice, Scoring scoring)
        : board_(board), field_(field), dice_(dice), scoring_(std::move(scoring)) {}

    // Clears the struck spots, which lead the first step's list, and whatever lines there are.
    Steps settle(const Spots& struck = {});
    // Makes a move that the board allows.
    Steps play(Swap swap);
    // Sets off one special ball, with no line cleared.
    Steps fire(Spot spot);

    const Tally& tally() const { return tally_; }

private:
    // A special ball about to go off, with its blast centred on `origin` and widened by `spread`.
    struct Charge {
        Cell ball;
        Spot origin;
        int spread = 0;
        BallColor prey;
        std::vector<Cell> cleared;
    };

    Steps run(Spots struck, Spots swapped);
    void beginStep();
    BattleSteps finishStep();
    void clearLines(const Spots& struck, const Spots& swapped);
    void light(const Spots& spots);
    std::vector<Cell> hit(Spots spots, bool aimed);
    void collect(const Cell& ball);
    Spots blastOf(const Charge& charge);
    Spots strayShots(std::size_t count, const Spots& besides = {});
    void refill();
    Steps finishAndSettle();

    Board& board_;
    Field& field_;
    Dice& dice_;
    Scoring scoring_;
    Tally tally_;

    BattleSteps step_;
    std::array<bool, side * side> wasHit_{};
    std::vector<Charge> charges_;
};

}  // namespace orb::rules
