/*
 * Picks an action by trying candidates on copies of the game and comparing what each copy reports.
 * The ways to aim are listed first, gainOf rates each one, and bestOf keeps the highest. The free
 * functions search every way, while the robot samples a few for a skill and may play a random
 * legal move. The real game is taken by const reference, so the caller still has to carry out the
 * action.
 */
#include "devserver/rules/robot.hpp"

#include <functional>

namespace orb::rules {
namespace {

constexpr int extraMoveValue = 5;
constexpr int perkChance = 15;

// What an action gains when tried on a copy, where other balls fall than really will.
std::optional<int> gainOf(const Game& game, const Action& action) {
    Game trial = game;
    trial.reseed(0);
    const auto gain = [&](const auto& result) -> std::optional<int> {
        if (!result.success) return std::nullopt;
        // A score of 12, 3 energy and 1 action left count as 12 + 3 + 5 = 20.
        return result.round->score + result.round->cardEnergy + extraMoveValue * result.round->leftNum;
    };
    return action.skill == 0 ? gain(trial.move(action.spots)) : gain(trial.useSkill(action.skill, action.spots));
}

std::optional<Spots> bestOf(const Game& game, int skill, const std::vector<Spots>& candidates) {
    std::optional<Spots> best;
    std::optional<int> most;
    for (const Spots& spots : candidates) {
        // An empty optional compares below any number, so a refused try never wins and the first
        // accepted one does, even with a gain of 0. Ties keep the earlier candidate.
        if (const auto gain = gainOf(game, {skill, spots}); gain > most) {
            most = gain;
            best = spots;
        }
    }
    return best;
}

std::vector<Spots> waysToAim(const Board& board, Aim aim) {
    std::vector<Spots> ways;
    if (aim == Aim::none) {
        ways.emplace_back();
    } else if (aim == Aim::oneBall) {
        for (const Spot spot : allSpots()) ways.push_back({spot});
    } else {
        for (const Swap swap : board.moves()) ways.push_back({swap.from, swap.to});
    }
    return ways;
}

}  // namespace

Spots bestMove(const Game& game) {
    return bestOf(game, 0, waysToAim(game.board(), Aim::swap)).value_or(Spots{});
}

std::optional<Spots> bestTargets(const Game& game, int skill) {
    if (!game.canUse(skill)) return std::nullopt;
    return bestOf(game, skill, waysToAim(game.board(), findSkill(skill)->aim));
}

std::optional<Action> Robot::choose(const Game& game) {
    const Duelist& self = game.player(game.turn());
    std::vector<int> wishes{self.card};
    for (const FieldCardInfo& slot : self.perks) {
        if (eager_ || (game.round() > 1 && dice_.chance(perkChance))) wishes.push_back(slot.fieldCard);
    }
    // The card comes before the perks; the first wish that is accepted in one of at most four
    // sampled ways is played.
    for (const int skill : wishes) {
        if (!game.canUse(skill)) continue;
        const std::vector<Spots> ways = waysToAim(game.board(), findSkill(skill)->aim);
        if (auto targets = bestOf(game, skill, dice_.someOf(ways, 4))) return Action{skill, std::move(*targets)};
    }

    std::vector<Swap> moves = game.board().moves();
    if (moves.empty()) return std::nullopt;
    // World balls cost no action and are gone when the turn ends.
    const auto isWorld = [&](Spot spot) { return game.board()[spot].color == BallColor::world; };
    const auto spendsWorld = [&](Swap swap) { return isWorld(swap.from) || isWorld(swap.to); };
    if (std::ranges::any_of(moves, spendsWorld)) {
        // With a world ball in reach, the choice narrows to moves that use one, and the sharp
        // search is skipped.
        std::erase_if(moves, std::not_fn(spendsWorld));
    } else if (dice_.chance(sharpness_)) {
        return Action{0, bestMove(game)};
    }
    const Swap swap = dice_.oneOf(moves);
    return Action{0, {swap.from, swap.to}};
}

}  // namespace orb::rules
