// The cards (1 to 28) and perks (1001 to 1010): how each is aimed and what it does. The rows of
// assets/Config/Card.json tell the player the same.
#pragma once

#include <span>

#include "devserver/rules/cascade.hpp"
#include "online/requests/battle_records.hpp"

namespace orb::rules {

constexpr int firstCard = 1, lastCard = 28;
constexpr int firstPerk = 1001, lastPerk = 1010;

inline bool isCard(int id) {
    return id >= firstCard && id <= lastCard;
}

inline bool isPerk(int id) {
    return id >= firstPerk && id <= lastPerk;
}

// The values of the card table's `needSel`.
enum class Aim { none, oneBall, swap, twoBalls };

// What the blade and Aeon cards still have to give after they were played.
struct Leftovers {
    int spareBlades = 0;  // Each grows back after a blade was fired.
    int bladesDue = 0;
    int aeonBombs = 0;  // One after each of the player's moves.
};

// One use of a skill. The skill changes the board and writes what the client needs to show that into `result`.
struct Cast {
    Board& board;
    Dice& dice;
    Cascade& cascade;
    Leftovers& leftovers;
    UsePropResp& result;
    BallColor ownColor;
    Spots targets;

    Spot target() const { return targets.front(); }
    // Both return whether there was anything to do, which is what a skill returns.
    bool strike(const Spots& spots);
    bool settle();

    // Changes a ball in place and returns the report of it.
    SourceCellAndChangeCellAfterUseProp change(Cell ball);
    // Each adds to the result's list of changes. Only bare balls are painted.
    void paint(const Spots& spots, BallColor color);
    void arm(Spot spot, SpecialEffect effect, bool forThisTurn = false);
    void trade(Swap swap);
};

struct Skill {
    int id;
    // False when the board offers it nothing to do; the caller then discards the board.
    bool (*use)(Cast&);
    Aim aim = Aim::none;
    bool (*accepts)(const Cell& target) = nullptr;
};

const Skill* findSkill(int id);

// The table, by the kind of thing that its skills do.
std::span<const Skill> strikingCards();
std::span<const Skill> changingCards();
std::span<const Skill> movingCards();
std::span<const Skill> perks();

// Up to `count` bare balls of these colours, first those that one move would put in a line: a special ball is worth
// most to its maker where they can set it off themselves.
Spots handyBalls(const Board& board, Dice& dice, std::size_t count, const std::vector<BallColor>& colors = ballColors);

// Turns up to `count` handy balls into specials and returns them.
std::vector<Cell> plant(Board& board, Dice& dice, SpecialEffect effect, std::size_t count);

// The trade among `candidates` that puts most balls in lines, if any adds to them.
std::optional<Swap> bestTrade(const Board& board, Dice& dice, std::vector<Swap> candidates);

}  // namespace orb::rules
