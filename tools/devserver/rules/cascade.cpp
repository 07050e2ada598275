#include "devserver/rules/cascade.hpp"

namespace orb::rules {
namespace {

constexpr std::size_t rocketShots = 10, cowboyShots = 3, garrenShots = 3, worldShots = 5;

bool isLineBall(const Cell& ball) {
    return ball.specialEffects == SpecialEffect::vertical || ball.specialEffects == SpecialEffect::transverse;
}

}  // namespace

Cascade::Steps Cascade::settle(const Spots& struck) {
    return run(struck, {});
}

Cascade::Steps Cascade::play(Swap swap) {
    if (!board_.isSpecialSwap(swap)) {
        board_.exchange(swap);
        return run({}, {swap.to, swap.from});
    }

    beginStep();
    const bool ontoWorld = board_[swap.to].color == BallColor::world;
    const Spot leader = ontoWorld ? swap.to : swap.from, partner = ontoWorld ? swap.from : swap.to;
    light({leader, partner});
    Charge& first = charges_[0];
    if (first.ball.color == BallColor::world) {
        first.prey = board_[partner].color;
        if (isSpecial(board_[partner])) charges_[1].origin = swap.to;
        return finishAndSettle();
    }

    // Both go off where the dragged one lands. Two line balls make a cross, and a bomb widens its partner's blast.
    Charge& second = charges_[1];
    first.origin = swap.to;
    if (isLineBall(first.ball) && isLineBall(second.ball)) {
        first.ball.specialEffects =
            second.ball.specialEffects == SpecialEffect::vertical ? SpecialEffect::transverse : SpecialEffect::vertical;
    }
    first.spread = second.ball.specialEffects == SpecialEffect::bomb;
    second.spread = first.ball.specialEffects == SpecialEffect::bomb;
    return finishAndSettle();
}

Cascade::Steps Cascade::fire(Spot spot) {
    beginStep();
    light({spot});
    return finishAndSettle();
}

Cascade::Steps Cascade::run(Spots struck, Spots swapped) {
    Steps steps;
    while (!struck.empty() || !board_.lined().empty()) {
        beginStep();
        clearLines(std::exchange(struck, {}), std::exchange(swapped, {}));
        steps.push_back(finishStep());
    }
    return steps;
}

Cascade::Steps Cascade::finishAndSettle() {
    const BattleSteps first = finishStep();
    Steps steps = settle();
    steps.insert(steps.begin(), first);
    return steps;
}

void Cascade::beginStep() {
    step_ = {};
    wasHit_ = {};
    charges_.clear();
}

void Cascade::clearLines(const Spots& struck, const Spots& swapped) {
    Spots spots = struck;
    for (const Line& line : board_.lines()) {
        spots = joined(std::move(spots), line.spots);
        for (const Spot box : board_.ofColor(BallColor::box)) {
            const bool touches = std::ranges::any_of(line.spots, [&](Spot spot) { return distance(spot, box) == 1; });
            if (touches) spots.push_back(box);
        }

        Spots places = joined(swapped, line.spots);
        std::erase_if(places, [&](Spot spot) { return !contains(line.spots, spot) || board_[spot].frozen; });
        if (line.reward != SpecialEffect::ordinary && !places.empty()) {
            step_.specialCells.push_back({places[0].x, places[0].y, line.color, line.reward});
            ++tally_.specialsMade;
        }
    }
    for (const Cell& ball : hit(spots, true)) step_.disappearCells.push_back(ball.coordinate());
}

// With no line to lead to them, the client fires the specials on these spots first. Any other ball that goes with them
// has to be in the first one's list.
void Cascade::light(const Spots& spots) {
    std::vector<Cell> others = hit(spots, true);
    std::erase_if(others, [&](const Cell& ball) { return isSpecial(ball) && contains(spots, ball.coordinate()); });
    charges_[0].cleared = std::move(others);
}

// Returns the balls that nothing had hit before in this step. Blasts pass over a world ball; only aim sets it off.
std::vector<Cell> Cascade::hit(Spots spots, bool aimed) {
    std::vector<Cell> balls;
    const std::size_t aimedCount = aimed ? spots.size() : 0;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const Spot spot = spots[i];
        const Cell ball = board_[spot];
        if (wasHit_[indexOf(spot)] || (ball.color == BallColor::world && i >= aimedCount)) continue;
        wasHit_[indexOf(spot)] = true;
        balls.push_back(ball);
        collect(ball);
        if (isSpecial(ball)) charges_.push_back({.ball = ball, .origin = spot, .prey = scoring_.ownColor});
        if (const auto prize = field_.takeFrame(spot)) {
            step_.disappearFrames.push_back(ball);
            tally_.score += prize->score;
            tally_.energy += prize->energy;
            tally_.hitBorder |= prize->extraMove;
            spots = joined(std::move(spots), prize->burst);
        }
    }
    return balls;
}

void Cascade::collect(const Cell& ball) {
    tally_.energy += static_cast<int>(std::ranges::count(scoring_.energyColors, ball.color));
    tally_.bladesFired += ball.specialEffects == SpecialEffect::blade;
    if (ball.frozen) return;
    ++tally_.balls;
    tally_.score += field_.worth(ball) * scoring_.columns[ball.x] * scoring_.rows[ball.y];
}

Spots Cascade::strayShots(std::size_t count, const Spots& besides) {
    return dice_.someOf(spotsWhere([&](Spot spot) {
                            return !wasHit_[indexOf(spot)] && hasColor(board_[spot]) && !contains(besides, spot);
                        }),
                        count);
}

Spots Cascade::blastOf(const Charge& charge) {
    const Spot at = charge.origin;
    if (charge.ball.frozen) return cross(at, 1);
    if (charge.ball.color == BallColor::world) {
        return strayShots(worldShots, board_.where([&](const Cell& ball) { return ball.color != charge.prey; }));
    }
    switch (charge.ball.specialEffects) {
        case SpecialEffect::vertical: return column(at.x, charge.spread);
        case SpecialEffect::transverse: return row(at.y, charge.spread);
        case SpecialEffect::bomb: return square(at, 1 + charge.spread);
        case SpecialEffect::rocket: return strayShots(rocketShots * (1 + charge.spread));
        case SpecialEffect::garren: return joined(cross(at), strayShots(garrenShots, cross(at)));
        case SpecialEffect::blade: return diagonals(at);
        case SpecialEffect::cowboy: return strayShots(cowboyShots);
        case SpecialEffect::arrowUp: return stretch(at, {at.x, 0});
        case SpecialEffect::arrowDown: return stretch(at, {at.x, side - 1});
        case SpecialEffect::arrowLeft: return stretch(at, {0, at.y});
        case SpecialEffect::arrowRight: return stretch(at, {side - 1, at.y});
        case SpecialEffect::ordinary: break;
    }
    return {};
}

BattleSteps Cascade::finishStep() {
    for (std::size_t i = 0; i < charges_.size(); ++i) {
        Charge charge = charges_[i];  // A copy: its blast may add charges.
        // The client takes a world ball off the board only as one of the balls it clears.
        if (charge.ball.color == BallColor::world) charge.cleared.insert(charge.cleared.begin(), charge.ball);
        for (const Cell& ball : hit(blastOf(charge), false)) charge.cleared.push_back(ball);
        step_.specialDisappears.push_back({charge.ball, std::move(charge.cleared)});
    }
    refill();
    return std::move(step_);
}

void Cascade::refill() {
    auto emptied = wasHit_;
    for (const Spot spot : allSpots()) {
        if (wasHit_[indexOf(spot)] && std::exchange(board_[spot].frozen, false)) emptied[indexOf(spot)] = false;
    }
    for (const Cell& special : step_.specialCells) {
        board_[special.coordinate()] = special;
        emptied[indexOf(special.coordinate())] = false;
    }

    Spots fresh;
    for (int x = 0; x < side; ++x) {
        int floor = side - 1;
        for (int y = side - 1; y >= 0; --y) {
            if (!emptied[indexOf({x, y})]) board_.put({x, floor--}, board_[{x, y}]);
        }
        for (int y = floor; y >= 0; --y) {
            board_.put({x, y}, {.color = dice_.oneOf(ballColors)});
            fresh.push_back({x, y});
        }
    }
    for (const Spot spot : fresh) field_.dressNewBall(board_, spot, dice_);
    step_.addCells = board_.cells(fresh);
}

}  // namespace orb::rules
