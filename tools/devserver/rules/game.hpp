// One match as pure rules: turns, scores, energy and the end, with a result record for every action. It knows no
// players, clock or channels: every action is taken for whoever is on turn. Seat 0 moves first and owns the
// blue balls.
#pragma once

#include "devserver/rules/skills.hpp"

namespace orb::rules {

constexpr int actionsPerTurn = 2;
constexpr int cardCostStep = 3;  // What each use adds to a card's cost.

struct Loadout {
    int card = 1;
    int cardCost = 8;
    std::array<int, 2> perks{1001, 1002};
};

struct Setup {
    std::uint64_t seed = 0;
    FieldType field = FieldType::ordinary;
    std::vector<RuleItem> rules;
    std::array<Loadout, 2> loadouts;
    int rounds = 5;
    int startEnergy = 0;
    std::vector<Cell> board;  // Balls to lay over the dealt ones.
};

struct Duelist {
    int card = 0;
    std::array<FieldCardInfo, 2> perks;
    int score = 0, roundScore = 0, bestRound = 0;
    int energy = 0, cardCost = 0;
    int cardsUsed = 0, perksUsed = 0, ballsCleared = 0, specialsMade = 0;
    Leftovers leftovers;
};

// The `errCode` of a refused action.
enum class Refusal { malformed = 1, noLine, unavailable, noEffect };

class Game {
public:
    explicit Game(const Setup& setup);

    // A refused action changes nothing.
    BattleResp move(const Spots& spots);
    UsePropResp useSkill(int id, const Spots& targets);
    BattleResp passTurn();
    BattleResp concede(int loser);
    void fillEnergy();
    // Lets a copy try an action without learning which balls will really fall.
    void reseed(std::uint64_t seed) { dice_ = Dice(seed); }

    const Board& board() const { return board_; }
    const Field& field() const { return field_; }
    const Duelist& player(int seat) const { return players_[seat]; }
    int turn() const { return turn_; }
    int round() const { return round_; }
    int actionsLeft() const { return actionsLeft_; }
    bool canUse(int skill) const;
    // The score that decides the match.
    int standing(int seat) const { return bestRoundWins_ ? players_[seat].bestRound : players_[seat].score; }
    std::optional<int> winner() const { return winner_; }

    static BallColor colorOf(int seat) { return seat == 0 ? BallColor::blue : BallColor::red; }

private:
    Duelist& mover() { return players_[turn_]; }
    Cascade startCascade(bool feedsEnergy);
    bool cast(const Skill& skill, const Spots& targets, UsePropResp& result);
    void credit(const Tally& tally, bool specialsEarnMove);
    std::vector<Cell> regrowBlades();
    BattleResp finishMove(BattleResp result);
    void nextTurn();
    RoundInfo roundInfo(int mover) const;
    template <class Result>
    Result refuse(Result result, Refusal why) const;

    Dice dice_;
    Board board_;
    Field field_;
    Scoring scoring_;
    bool bothColorsFeed_ = false, bestRoundWins_ = false;
    int rounds_;

    std::array<Duelist, 2> players_;
    int turn_ = 0;
    int round_ = 1;
    int actionsLeft_ = actionsPerTurn;
    std::optional<int> winner_;
};

}  // namespace orb::rules
