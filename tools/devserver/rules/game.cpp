/*
 * Runs a match between two seats and answers each request with a result that the client can
 * replay. A move or skill is checked first; once accepted, it runs a cascade, whose tally is
 * credited to the mover. The board is then reshuffled if stuck, bombs and blades are planted, and
 * the field advances before the board is reported. Moves and passes both end in finishMove, the
 * one place that hands over the turn, when no actions are left. The winner is decided as a round
 * closes, or at once when a player concedes.
 */
#include "devserver/rules/game.hpp"

namespace orb::rules {
namespace {

// After these the second mover wins a tie, so that two absent players cannot draw for ever.
constexpr int mostDrawRounds = 2;
constexpr int bladeCard = 26, shufflePerk = 1001, rocketPerk = 1004;

bool isSwap(const Spots& spots) {
    return spots.size() == 2 && onBoard(spots[0]) && onBoard(spots[1]) && distance(spots[0], spots[1]) == 1;
}

bool fits(Aim aim, const Spots& targets) {
    if (!std::ranges::all_of(targets, onBoard)) return false;
    switch (aim) {
        case Aim::none: return targets.empty();
        case Aim::oneBall: return targets.size() == 1;
        case Aim::swap: return isSwap(targets);
        case Aim::twoBalls: return targets.size() == 2 && targets[0] != targets[1];
    }
    return false;
}

// The client shows the extra-move banner and regrown blades for these perks and no others.
bool playsLikeMove(int id) {
    return isPerk(id) && id != shufflePerk && id != rocketPerk;
}

void copyMultipliers(const RuleItem& rule, std::array<int, side>& multipliers) {
    // A short list leaves the remaining multipliers at 1, and values beyond the board's side are
    // ignored.
    std::copy_n(rule.ruleParams.begin(), std::min(rule.ruleParams.size(), multipliers.size()), multipliers.begin());
}

}  // namespace

// The dice must be built before the board, and the board before the field, since each constructor
// uses the earlier ones.
Game::Game(const Setup& setup)
    : dice_(setup.seed), board_(dice_), field_(setup.field, board_, dice_), rounds_(setup.rounds) {
    for (const Cell& ball : setup.board) {
        if (onBoard(ball.coordinate())) board_[ball.coordinate()] = ball;
    }
    for (const RuleItem& rule : setup.rules) {
        if (rule.ruleId == RuleID::columnMul) copyMultipliers(rule, scoring_.columns);
        if (rule.ruleId == RuleID::horizonMul) copyMultipliers(rule, scoring_.rows);
        bothColorsFeed_ |= rule.ruleId == RuleID::RBEnegry;
        bestRoundWins_ |= rule.ruleId == RuleID::highestTurn;
    }
    for (const int seat : {0, 1}) {
        const Loadout& loadout = setup.loadouts[seat];
        players_[seat] = {.card = loadout.card,
                          .perks = {{{loadout.perks[0], true}, {loadout.perks[1], true}}},
                          .energy = std::clamp(setup.startEnergy, 0, loadout.cardCost),
                          .cardCost = loadout.cardCost};
    }
}

template <class Result>
Result Game::refuse(Result result, Refusal why) const {
    result.errCode = static_cast<int>(why);
    result.round = roundInfo(turn_);
    result.battleBoard = board_.cells();
    return result;
}

BattleResp Game::move(const Spots& spots) {
    if (winner_ || !isSwap(spots)) return refuse(BattleResp{}, Refusal::malformed);
    const Swap swap{spots[0], spots[1]};
    BattleResp result{.changeCells = board_.cells(spots)};
    if (!board_.allows(swap)) return refuse(result, Refusal::noLine);

    // Read before the cascade moves the balls. A swap with a world ball costs no action.
    const bool isFree = board_[swap.from].color == BallColor::world || board_[swap.to].color == BallColor::world;
    if (!isFree) --actionsLeft_;
    Cascade cascade = startCascade(true);
    result.battleSteps = cascade.play(swap);
    // May give the action back before finishMove looks at it: with one action left, a move that
    // makes a special ball takes the count from 1 to 0 to 1, and the turn goes on.
    credit(cascade.tally(), true);
    return finishMove(std::move(result));
}

BattleResp Game::passTurn() {
    actionsLeft_ = 0;
    return finishMove({});
}

BattleResp Game::concede(int loser) {
    // Set before the turn is passed, so nextTurn does not decide the match by standing.
    winner_ = 1 - loser;
    return passTurn();
}

void Game::fillEnergy() {
    for (Duelist& player : players_) player.energy = player.cardCost;
}

bool Game::canUse(int skill) const {
    const Duelist& player = players_[turn_];
    if (winner_) return false;
    if (isCard(skill)) return skill == player.card && player.energy >= player.cardCost;
    return isPerk(skill) &&
           std::ranges::any_of(player.perks, [&](const auto& slot) { return slot.fieldCard == skill && slot.canUsed; });
}

UsePropResp Game::useSkill(int id, const Spots& targets) {
    UsePropResp refused{.propId = id};
    const Skill* skill = findSkill(id);
    if (!skill || !fits(skill->aim, targets)) return refuse(refused, Refusal::malformed);
    // The client has already shown the swap, and undoes it only if it is named.
    if (skill->aim == Aim::swap) refused.changeCells = board_.cells(targets);
    if (!canUse(id)) return refuse(refused, Refusal::unavailable);
    if (skill->accepts && !skill->accepts(board_[targets[0]])) return refuse(refused, Refusal::noEffect);

    // The skill is tried on a copy, dice included, because it may fail halfway. A refusal then
    // leaves the match and its coming rolls untouched, and returns a result that holds nothing of
    // the attempt.
    Game after = *this;
    UsePropResp result{.propId = id, .success = true};
    if (!after.cast(*skill, targets, result)) return refuse(refused, Refusal::noEffect);
    *this = std::move(after);
    return result;
}

// A skill costs no action, so it never passes the turn: its result could not carry the end of the match.
bool Game::cast(const Skill& skill, const Spots& targets, UsePropResp& result) {
    Duelist& player = mover();
    if (isCard(skill.id)) {
        ++player.cardsUsed;
        // Paid before the cascade is credited, so energy that the cascade earns counts towards the
        // next use, up to the raised cost.
        player.energy = 0;
        player.cardCost += cardCostStep;
    } else {
        ++player.perksUsed;
        // Marks one slot only, so a perk held twice can be used twice. canUse has made sure that a
        // slot is found.
        std::ranges::find_if(player.perks, [&](const auto& slot) {
            return slot.fieldCard == skill.id && slot.canUsed;
        })->canUsed = false;
    }

    Cascade cascade = startCascade(isPerk(skill.id));
    Cast use{board_, dice_, cascade, player.leftovers, result, colorOf(turn_), targets};
    if (!skill.use(use)) return false;
    credit(cascade.tally(), playsLikeMove(skill.id));

    if (board_.isStuck()) result.board = board_.shuffle(dice_);
    // Planted after the shuffle, which could otherwise move balls that have just been reported.
    if (result.eternalInfo) result.eternalInfo->bombList = plant(board_, dice_, SpecialEffect::bomb, 2);
    // After any other card, due blades wait for the player's next move or move-like perk.
    if (skill.id == bladeCard || playsLikeMove(skill.id)) {
        if (std::vector<Cell> blades = regrowBlades(); !blades.empty()) {
            // The blade card has filled theBlade itself, and a second emplace would wipe its list.
            if (!result.theBlade) result.theBlade.emplace();
            result.theBlade->generateBladesAfterTrigger = std::move(blades);
        }
    }
    result.fieldCellInfoList = field_.advance(board_, dice_, false);
    result.highLightInfo = field_.highlight();
    result.battleBoard = board_.cells();
    result.round = roundInfo(turn_);
    return true;
}

Cascade Game::startCascade(bool feedsEnergy) {
    Scoring scoring = scoring_;
    scoring.ownColor = colorOf(turn_);
    if (feedsEnergy) scoring.energyColors.push_back(colorOf(turn_));
    if (feedsEnergy && bothColorsFeed_) scoring.energyColors.push_back(colorOf(1 - turn_));
    return Cascade(board_, field_, dice_, std::move(scoring));
}

void Game::credit(const Tally& tally, bool specialsEarnMove) {
    Duelist& player = mover();
    player.score += tally.score;
    player.roundScore += tally.score;
    player.ballsCleared += tally.balls;
    player.specialsMade += tally.specialsMade;
    player.bestRound = std::max(player.bestRound, player.roundScore);
    player.energy = std::min(player.energy + tally.energy, player.cardCost);

    // Only as many blades come back as are spare: three fired with two spare leaves two due and
    // none spare.
    const int regrowing = std::min(tally.bladesFired, player.leftovers.spareBlades);
    player.leftovers.spareBlades -= regrowing;
    player.leftovers.bladesDue += regrowing;

    // A cascade earns one action at most, even with both reasons met, and the count stays within
    // actionsPerTurn.
    if (tally.hitBorder || (tally.specialsMade > 0 && specialsEarnMove)) {
        actionsLeft_ = std::min(actionsLeft_ + 1, actionsPerTurn);
    }
}

std::vector<Cell> Game::regrowBlades() {
    return plant(board_, dice_, SpecialEffect::blade, std::exchange(mover().leftovers.bladesDue, 0));
}

// What follows the cascade happens in the order in which the client shows it.
BattleResp Game::finishMove(BattleResp result) {
    const int seat = turn_;
    const bool turnEnds = actionsLeft_ == 0;
    if (turnEnds) {
        // Done before the check for a stuck board, as the repainting changes which swaps are
        // possible.
        for (const Spot spot : board_.ofColor(BallColor::world)) {
            const Cell unspent = board_[spot];
            board_.paintApart(spot, dice_);
            result.worldsChange.push_back({unspent, board_[spot]});
        }
    }
    if (board_.isStuck()) result.board = board_.shuffle(dice_);
    // One bomb goes to each move that ran a cascade; a passed turn has no steps and uses up none.
    if (int& bombs = mover().leftovers.aeonBombs; bombs > 0 && !result.battleSteps.empty()) {
        --bombs;
        result.eternalBattle = {plant(board_, dice_, SpecialEffect::bomb, 1)};
    }
    if (std::vector<Cell> blades = regrowBlades(); !blades.empty()) result.bladeBattle = {std::move(blades)};
    result.fieldCellInfoList = field_.advance(board_, dice_, turnEnds);
    result.highLightInfo = field_.highlight();
    result.battleBoard = board_.cells();

    if (turnEnds) nextTurn();
    // Reports the player who has just acted, but after nextTurn: once the turn has passed, leftNum
    // is 0 while roundScore is still that player's.
    result.round = roundInfo(seat);
    if (winner_) {
        const auto outcome = [&](int of) {
            return BattleEndPlayerInfo{
                .isWin = winner_ == of, .score = standing(of), .opponentScore = standing(1 - of)};
        };
        result.battleEnd = {outcome(0), outcome(1)};
    }
    result.success = true;
    return result;
}

void Game::nextTurn() {
    for (const Spot spot : board_.where([](const Cell& ball) { return ball.invalid; })) {
        board_[spot].invalid = false;
        board_[spot].specialEffects = SpecialEffect::ordinary;
    }
    turn_ = 1 - turn_;
    // A round closes when seat 0 is to move again, so both seats have had their turn. With five
    // rounds, a tie plays on into rounds 6 and 7; a tie after 7 goes to seat 1, as the comparison
    // is strict.
    if (!winner_ && turn_ == 0) {
        const bool decided = round_ >= rounds_ && standing(0) != standing(1);
        if (decided || round_ == rounds_ + mostDrawRounds) {
            winner_ = standing(0) > standing(1) ? 0 : 1;
        } else {
            ++round_;
        }
    }
    actionsLeft_ = actionsPerTurn;
    mover().roundScore = 0;
}

RoundInfo Game::roundInfo(int mover) const {
    const Duelist& player = players_[mover];
    return {.score = player.score,
            .roundMaxScore = player.bestRound,
            .roundScore = player.roundScore,
            .red = turn_ == 0,
            .leftNum = mover == turn_ ? actionsLeft_ : 0,
            .roundNum = round_,
            .isOver = winner_.has_value(),
            .cardEnergy = player.energy,
            .fieldCardInfo1 = player.perks[0],
            .fieldCardInfo2 = player.perks[1],
            .draw = round_ > rounds_};
}

}  // namespace orb::rules
