// The cards that clear a set of balls outright.
#include "devserver/rules/skills.hpp"

namespace orb::rules {
namespace {

bool star(Cast& cast) {
    return cast.strike(cast.dice.someOf(allSpots(), 10));
}

bool temperance(Cast& cast) {
    return cast.strike(cast.board.ofColor(cast.board.byFrequency(ballColors).front()));
}

bool sun(Cast& cast) {
    // Radius 2 covers up to 13 balls, and 6 in a corner. Their cells are copied before the strike
    // changes the board.
    const Spots spots = diamond(cast.target(), 2);
    cast.result.triggerPoint = cast.board.cells(spots);
    return cast.strike(spots);
}

bool devil(Cast& cast) {
    // Every link away from the start adds to the show, so the chain stays near it.
    Spots chain{cast.target()};
    // Every new spot touches the chain and stays within 4 steps of the target. Even a corner has
    // 15 spots in that range (5 + 4 + 3 + 2 + 1), so there is always one left to pick before the
    // chain reaches 14.
    while (chain.size() < 14) {
        const Spots next = spotsWhere([&](Spot spot) {
            return !contains(chain, spot) && distance(spot, cast.target()) <= 4 &&
                   std::ranges::any_of(chain, [&](Spot link) { return distance(spot, link) == 1; });
        });
        chain.push_back(cast.dice.oneOf(next));
    }
    cast.result.triggerPoint = cast.board.cells(chain);
    return cast.strike(chain);
}

bool justice(Cast& cast) {
    cast.result.triggerPoint = cast.board.cells(cast.targets);
    return cast.strike(cross(cast.target()));
}

bool magician(Cast& cast) {
    const BallColor rival = cast.ownColor == BallColor::blue ? BallColor::red : BallColor::blue;
    // Special balls go whatever their colour, the caster's own included.
    return cast.strike(cast.board.where([&](const Cell& ball) { return ball.color == rival || isSpecial(ball); }));
}

bool hangedMan(Cast& cast) {
    const Spots tops = cast.dice.someOf(row(0), 2);
    return cast.strike(joined(column(tops[0].x), column(tops[1].x)));
}

bool judgement(Cast& cast) {
    const Swap swap{cast.targets[0], cast.targets[1]};
    if (!cast.board.makesLine(swap)) return false;
    cast.result.changeCells = cast.board.cells(cast.targets);
    cast.board.exchange(swap);
    // The shapes are read after the swap, so the reported cells show the new places. Two balls
    // side by side in a row span two columns and one row: 14 + 7 - 2 = 19 spots.
    const Spots columns = joined(column(swap.from.x), column(swap.to.x));
    const Spots rows = joined(row(swap.from.y), row(swap.to.y));
    const Spots all = joined(columns, rows);
    cast.result.Judgement = {cast.board.cells(columns), cast.board.cells(rows), cast.board.cells(all)};
    return cast.strike(all);
}

bool tower(Cast& cast) {
    const Spots towers = cast.board.ofColor(cast.board[cast.target()].color);
    Spots spots = towers;
    for (const Spot a : towers) {
        for (const Spot b : towers) {
            // stretch needs a shared row or column. Balls at (1, 2) and (5, 2) also take in the
            // three between them; a pair met twice, or a ball paired with itself, adds nothing
            // because joined drops repeats.
            if (a.x == b.x || a.y == b.y) spots = joined(std::move(spots), stretch(a, b));
        }
    }
    cast.result.towerResp = cast.board.cells(towers);
    return cast.strike(spots);
}

bool death(Cast& cast) {
    return cast.strike(joined(cast.board.ofColor(BallColor::blue), cast.board.ofColor(BallColor::red)));
}

// The snake crosses from left to right, turning in each column to the nearest ball of its colour.
bool fool(Cast& cast) {
    TheFool& snake = cast.result.theFool.emplace();
    snake.color = cast.board.byFrequency(neutralColors).front();
    Spots path;
    for (Spot head{0, cast.dice.between(0, side - 1)}; head.x < side; ++head.x) {
        Spots food = column(head.x);
        std::erase_if(food, [&](Spot spot) { return cast.board[spot].color != snake.color; });
        // With the head at row 1 and matching balls at rows 4 and 6, the snake eats at 4, covers
        // rows 1 to 4 and enters the next column at row 4. Equal distances go to the upper ball,
        // which column lists first; a column without food is crossed straight.
        const Spot meal = food.empty() ? head : std::ranges::min(food, {}, [&](Spot s) { return distance(s, head); });
        if (!food.empty()) snake.colorEqualCells.push_back(cast.board[meal]);
        path = joined(std::move(path), stretch(head, meal));
        head = meal;
    }
    snake.greedySnake = cast.board.cells(path);
    return cast.strike(path);
}

bool highPriestess(Cast& cast) {
    const Spots falling = spotsWhere([](Spot spot) { return spot.x == spot.y; });
    const Spots rising = spotsWhere([](Spot spot) { return spot.x + spot.y == side - 1; });
    Spots bare = joined(falling, rising);
    std::erase_if(bare, [&](Spot spot) { return !isBare(cast.board[spot]); });
    // Arms one bare ball, if there is one, before the cells are copied and struck, so the bomb is
    // part of both. The diagonals share the centre, which joined counts once: 13 spots.
    for (const Spot spot : cast.dice.someOf(bare, 1)) cast.arm(spot, SpecialEffect::bomb);
    cast.result.useTheHighPriestess = {cast.board.cells(falling), cast.board.cells(rising)};
    return cast.strike(joined(falling, rising));
}

bool chariot(Cast& cast) {
    Spots spots;
    for (const Spot edge : cast.dice.someOf(column(0), 3)) {
        const Spot start{cast.dice.between(0, side - 1), edge.y};
        // The ride goes towards the farther edge: from x = 5 left over 6 balls, from the middle, x
        // = 3, right over 4.
        const bool left = start.x > side / 2;
        cast.result.chariots.push_back({cast.board[start], left ? "left" : "right"});
        spots = joined(std::move(spots), stretch(start, {left ? 0 : side - 1, start.y}));
    }
    return cast.strike(spots);
}

// Its bombs are laid when the board has come to rest.
bool aeon(Cast& cast) {
    cast.result.eternalInfo.emplace();
    // Added rather than set, so bombs still due from an earlier use are kept.
    cast.leftovers.aeonBombs += 2;
    return cast.strike(cast.dice.someOf(cast.board.where(isBare), 8));
}

constexpr Skill table[] = {
    {1, star},
    {2, temperance},
    {4, sun, Aim::oneBall},
    {6, devil, Aim::oneBall},
    {7, justice, Aim::oneBall},
    {8, magician},
    {9, hangedMan},
    {12, judgement, Aim::swap},
    {13, tower, Aim::oneBall, hasColor},
    {15, death},
    {16, fool},
    {17, highPriestess},
    {18, chariot},
    {27, aeon},
};

}  // namespace

std::span<const Skill> strikingCards() {
    return table;
}

}  // namespace orb::rules
