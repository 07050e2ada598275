// The cards that repaint balls or turn them into special ones.
#include "devserver/rules/skills.hpp"

namespace orb::rules {
namespace {

Spots bareBeside(const Board& board, const Spots& spots) {
    return spotsWhere([&](Spot spot) {
        return isBare(board[spot]) && !contains(spots, spot) &&
               std::ranges::any_of(spots, [&](Spot other) { return distance(spot, other) == 1; });
    });
}

// The candidates are gathered before any ball is painted, so each painted ball borders one that
// already had the mover's colour. With fewer than eight candidates, someOf returns them all.
bool lovers(Cast& cast) {
    cast.paint(cast.dice.someOf(bareBeside(cast.board, cast.board.ofColor(cast.ownColor)), 8), cast.ownColor);
    return cast.settle();
}

bool hermit(Cast& cast) {
    for (const Spot spot : handyBalls(cast.board, cast.dice, 4)) {
        const auto effect =
            cast.dice.oneOf<SpecialEffect>({SpecialEffect::vertical, SpecialEffect::transverse, SpecialEffect::bomb});
        cast.arm(spot, effect, true);
    }
    return cast.settle();
}

// Each ball that it paints touches an earlier one, which is how the client finds the chain.
bool hierophant(Cast& cast) {
    const Cell root = cast.board[cast.target()];
    cast.result.triggerPoint = {root};
    Spots chain{cast.target()};
    // Neighbours of the whole chain count, not just those of its last ball, so the chain may
    // branch. When no bare neighbour is left, the draw is empty and the remaining passes change
    // nothing.
    for (int link = 0; link < 10; ++link) {
        const Spots next = cast.dice.someOf(bareBeside(cast.board, chain), 1);
        cast.paint(next, root.color);
        chain = joined(std::move(chain), next);
    }
    return cast.settle();
}

bool art(Cast& cast) {
    constexpr int strokeLength = 4;
    std::vector<Spots> strokes;
    for (const Spot from : allSpots()) {
        // Each run is built from its low end only, so none is listed twice: from {2, 0} the far
        // ends are {5, 0} and {2, 3}.
        for (const Spot to : {Spot{from.x + strokeLength - 1, from.y}, Spot{from.x, from.y + strokeLength - 1}}) {
            if (onBoard(to)) strokes.push_back(stretch(from, to));
        }
    }
    Arts& arts = cast.result.arts.emplace();
    std::vector<BallColor> palette = cast.dice.someOf(ballColors, 3);
    Spots painted;
    for (const Spots& stroke : cast.dice.shuffled(std::move(strokes))) {
        // Strokes may not overlap, or a later one would break the colour of one already reported.
        const auto isFree = [&](Spot spot) { return isBare(cast.board[spot]) && !contains(painted, spot); };
        if (palette.empty() || !std::ranges::all_of(stroke, isFree)) continue;
        cast.paint(stroke, palette.back());
        arts.artPoints.push_back({cast.board[stroke.front()], cast.board[stroke.back()], palette.back()});
        palette.pop_back();
        painted = joined(std::move(painted), stroke);
    }
    if (!cast.settle()) return false;

    // Looks at the board after it has settled, so a special ball left by the strokes can be picked
    // too. The comparison needs the effects from vertical to rocket to stay together in the enum.
    const Spots lit = cast.board.where([](const Cell& ball) {
        return ball.specialEffects >= SpecialEffect::vertical && ball.specialEffects <= SpecialEffect::rocket;
    });
    if (!lit.empty()) arts.steps = cast.cascade.fire(cast.dice.oneOf(lit));
    return true;
}

// Copies five balls of a column into the two nearest columns.
bool empress(Cast& cast) {
    const int source = cast.target().x;
    // Keeps the window of three columns by five rows on the board. A target at {0, 0} gives the
    // middle {1, 2}, so column 0 is copied into columns 1 and 2 over rows 0 to 4.
    const int middleX = std::clamp(source, 1, side - 2), middleY = std::clamp(cast.target().y, 2, side - 3);
    for (int x = middleX - 1; x <= middleX + 1; ++x) {
        if (x == source) continue;
        cast.result.theQueen.push_back(std::to_string(source) + "_" + std::to_string(x));
        for (int y = middleY - 2; y <= middleY + 2; ++y) {
            if (const Cell& model = cast.board[{source, y}]; hasColor(model)) cast.paint({{x, y}}, model.color);
        }
    }
    return cast.settle();
}

bool chalice(Cast& cast) {
    const std::vector<BallColor> colors = cast.dice.shuffled(neutralColors);
    // Moves the list of changes out after painting, so the second pour reports only its own. That
    // pour also looks for its colour on the board that the first cascade left.
    const auto pour = [&](BallColor from, BallColor to, auto& changes, auto& steps) {
        cast.paint(cast.board.ofColor(from), to);
        changes = std::exchange(cast.result.sourceCellAndChangeCellAfterUseProps, {});
        steps = cast.cascade.settle();
    };
    TheChalice& passes = cast.result.theChaliceResp.emplace();
    pour(colors[0], colors[1], passes.sourceCellAndChangeCellAfterUseProps1, passes.theChalice1);
    pour(colors[2], colors[3], passes.sourceCellAndChangeCellAfterUseProps2, passes.theChalice2);
    return true;
}

bool strength(Cast& cast) {
    const std::vector<BallColor> colors = cast.board.byFrequency(ballColors);
    cast.paint(joined(cast.board.ofColor(colors[4]), cast.board.ofColor(colors[5])), colors[0]);
    return cast.settle();
}

bool garren(Cast& cast) {
    for (const Spot spot : handyBalls(cast.board, cast.dice, 2)) cast.arm(spot, SpecialEffect::garren);
    return cast.settle();
}

bool blade(Cast& cast) {
    cast.result.theBlade = {.generateBlades = plant(cast.board, cast.dice, SpecialEffect::blade, 4)};
    // Game::credit turns spare blades into due ones as blades go off. If none could be planted,
    // the false result makes useSkill drop its copy of the game, these two included.
    cast.leftovers.spareBlades += 2;
    return !cast.result.theBlade->generateBlades.empty();
}

bool world(Cast& cast) {
    const std::size_t unspent = cast.board.ofColor(BallColor::world).size();
    // Tops the board up to three: one left over means two new ones. The min keeps the unsigned
    // subtraction from wrapping when there are more than three.
    for (const Spot spot : cast.dice.someOf(cast.board.where(isBare), 3 - std::min<std::size_t>(unspent, 3))) {
        cast.result.sourceCellAndChangeCellAfterUseProps.push_back(cast.change({spot.x, spot.y, BallColor::world}));
    }
    return cast.settle();
}

// A card that calls target() needs Aim::oneBall here, since that makes fits insist on exactly one
// spot on the board.
constexpr Skill table[] = {
    {3, lovers},
    {5, hermit},
    {14, hierophant, Aim::oneBall, hasColor},
    {20, art},
    {21, empress, Aim::oneBall},
    {22, chalice},
    {24, strength},
    {25, garren},
    {26, blade},
    {28, world},
};

}  // namespace

std::span<const Skill> changingCards() {
    return table;
}

}  // namespace orb::rules
