// The cards that move balls into lines.
#include "devserver/rules/skills.hpp"

namespace orb::rules {
namespace {

// Pushes the balls of one colour to the right end of their rows; the others close up to the left.
bool moon(Cast& cast) {
    const BallColor color = cast.board[cast.target()].color;
    for (int y = 0; y < side; ++y) {
        int end = side - 1;
        for (int x = side - 1; x >= 0; --x) {
            const Cell ball = cast.board[{x, y}];
            if (ball.color != color) continue;
            for (int passed = x; passed < end; ++passed) cast.board.exchange({{passed, y}, {passed + 1, y}});
            if (x != end) cast.result.sourceCellAndChangeCellAfterUseProps.push_back({ball, cast.board[{end, y}]});
            --end;
        }
    }
    return cast.settle();
}

bool emperor(Cast& cast) {
    std::vector<Swap> marches;
    for (const Spot from : allSpots()) {
        for (const Spot to : cross(from)) {
            if (from != to) marches.push_back({from, to});
        }
    }
    for (int soldier = 0; soldier < 3; ++soldier) {
        if (const auto march = bestTrade(cast.board, cast.dice, marches)) cast.trade(*march);
    }
    return cast.settle();
}

// A quarter turn of the four balls whose top left one is `corner`.
std::vector<mapMove> quarterTurn(const Board& board, Spot corner, bool clockwise) {
    Spots ring{corner, {corner.x + 1, corner.y}, {corner.x + 1, corner.y + 1}, {corner.x, corner.y + 1}};
    if (!clockwise) std::ranges::reverse(ring);
    std::vector<mapMove> moves;
    for (std::size_t i = 0; i < ring.size(); ++i) moves.push_back(board.moveOf(ring[i], ring[(i + 1) % ring.size()]));
    return moves;
}

// Turns the two wheels that put most balls in lines. They turn at the same time, so they share no ball.
std::vector<std::vector<mapMove>> turnWheels(Cast& cast) {
    std::vector<std::vector<mapMove>> wheels;
    Spots corners = cast.dice.shuffled(spotsWhere([](Spot spot) { return onBoard({spot.x + 1, spot.y + 1}); }));
    while (wheels.size() < 2) {
        std::vector<std::pair<Spot, bool>> turns;
        for (const Spot corner : corners) turns.insert(turns.end(), {{corner, true}, {corner, false}});
        const auto best = std::ranges::max(turns, {}, [&](const auto& turn) {
            Board after = cast.board;
            after.apply(quarterTurn(after, turn.first, turn.second));
            return after.lined().size();
        });
        wheels.push_back(quarterTurn(cast.board, best.first, best.second));
        cast.board.apply(wheels.back());
        const Spots overlapping = square(best.first, 1);
        std::erase_if(corners, [&](Spot corner) { return contains(overlapping, corner); });
    }
    return wheels;
}

bool wheelOfFortune(Cast& cast) {
    cast.result.theWheelOfFortune = {turnWheels(cast), turnWheels(cast), turnWheels(cast)};
    cast.settle();
    return true;
}

// Each wand gathers one of the two commonest colours into a row, by trades that share no ball.
bool wands(Cast& cast) {
    const std::vector<BallColor> colors = cast.board.byFrequency(ballColors);
    const Spots rows = cast.dice.someOf(column(0), 2);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Spots strays = cast.dice.shuffled(cast.board.ofColor(colors[i]));
        std::erase_if(strays, [&](Spot spot) { return spot.y == rows[i].y; });
        TheWand wand;
        for (const Spot place : row(rows[i].y)) {
            if (strays.empty() || cast.board[place].color == colors[i]) continue;
            wand.moves.push_back(cast.board.moveOf(strays.back(), place));
            cast.board.exchange({strays.back(), place});
            strays.pop_back();
        }
        if (!wand.moves.empty()) cast.result.theWands.push_back(std::move(wand));
    }
    return cast.settle();
}

constexpr Skill table[] = {
    {10, moon, Aim::oneBall, hasColor},
    {11, emperor},
    {19, wheelOfFortune},
    {23, wands},
};

}  // namespace

std::span<const Skill> movingCards() {
    return table;
}

}  // namespace orb::rules
