// The perks: small skills that cost nothing and can be used once a match.
#include "devserver/rules/skills.hpp"

namespace orb::rules {
namespace {

// The target test that the table gives rocket: arm writes a new cell from position, colour and
// effect, without carrying over the old ball's frozen flag.
bool isLoose(const Cell& ball) {
    return hasColor(ball) && !ball.frozen;
}

bool shuffle(Cast& cast) {
    cast.result.board = cast.board.shuffle(cast.dice);
    return true;
}

bool hammer(Cast& cast) {
    return cast.strike(cast.targets);
}

bool bomb(Cast& cast) {
    cast.result.triggerPoint = cast.board.cells(cast.targets);
    return cast.strike(square(cast.target(), 1));
}

bool rocket(Cast& cast) {
    cast.arm(cast.target(), SpecialEffect::rocket);
    return cast.settle();
}

bool arrow(Cast& cast) {
    Cell& ball = cast.board[cast.target()];
    // A special ball clears its whole row, seven spots; any other is struck alone, after the write
    // through the reference has changed it on the board.
    if (isSpecial(ball)) return cast.strike(row(ball.y));
    // The perk has no show of its own, so it borrows that of a line ball.
    ball.specialEffects = SpecialEffect::transverse;
    return cast.strike(cast.targets);
}

bool magicWand(Cast& cast) {
    return cast.strike(cast.board.ofColor(cast.board[cast.target()].color));
}

bool owl(Cast& cast) {
    std::vector<Swap> flights;
    // Ten own balls would give 490 candidates, 49 each; bestTrade drops those that make no line.
    for (const Spot from : cast.board.ofColor(cast.ownColor)) {
        for (const Spot to : allSpots()) flights.push_back({from, to});
    }
    if (const auto flight = bestTrade(cast.board, cast.dice, std::move(flights))) cast.trade(*flight);
    return cast.settle();
}

bool exchange(Cast& cast) {
    const Swap swap{cast.targets[0], cast.targets[1]};
    // Refused before anything is written. The cells are then copied ahead of the trade, so they
    // show both balls in their old places.
    if (!cast.board.makesLine(swap)) return false;
    cast.result.changeCells = cast.board.cells(cast.targets);
    cast.board.exchange(swap);
    return cast.settle();
}

bool energyCell(Cast& cast) {
    const Spots others =
        cast.board.where([&](const Cell& ball) { return isBare(ball) && ball.color != cast.ownColor; });
    cast.paint(cast.dice.someOf(others, 5), cast.ownColor);
    // Painting a ball already counts as a change, so this returns true even when no line forms.
    return cast.settle();
}

bool trigger(Cast& cast) {
    return cast.strike(cast.board.where(isSpecial));
}

constexpr Skill table[] = {
    {1001, shuffle},
    {1002, hammer, Aim::oneBall},
    {1003, bomb, Aim::oneBall},
    {1004, rocket, Aim::oneBall, isLoose},
    {1005, arrow, Aim::oneBall},
    {1006, magicWand, Aim::oneBall, hasColor},
    {1007, owl},
    {1008, exchange, Aim::twoBalls},
    {1009, energyCell},
    {1010, trigger},
};

}  // namespace

std::span<const Skill> perks() {
    return table;
}

}  // namespace orb::rules
