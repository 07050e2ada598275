// Robots play each other under every field rule with every card and perk, and each result is replayed plainly.
#include <gmock/gmock.h>

#include "devserver/core/tables.hpp"
#include "devserver/rules/plain_replay.hpp"
#include "devserver/rules/robot.hpp"
#include "engine/json/record.hpp"

namespace orb::rules {
namespace {

// Field rules are numbered from 0, and perk ids run from firstPerk to lastPerk with both ends
// counted, hence the + 1.
constexpr int fieldCount = 12, perkCount = lastPerk - firstPerk + 1;

// Hands every result to `see`, with the game as it was before.
template <class See>
Game playOut(const rules::Setup& setup, std::array<Robot, 2> robots, See see) {
    Game game(setup);
    for (int actions = 0; !game.winner(); ++actions) {
        // Turns an endless match into a failure instead of a hang: it throws once 201 actions have
        // brought no winner.
        if (actions > 200) throw std::runtime_error("the match does not end");
        // A copy, because move() and useSkill() change the game in place and `see` compares the
        // result with the score, energy and board from before it.
        const Game before = game;
        const Action action = robots[game.turn()].choose(game).value();
        if (action.skill == 0) {
            see(before, game.move(action.spots));
        } else {
            see(before, game.useSkill(action.skill, action.spots));
        }
    }
    return game;
}

// Plays a match and checks each result. Adds the skills that were used to `used`.
void checkMatch(const rules::Setup& setup, std::set<int>& used) {
    // The same setup deals the same opening, so this second game supplies the board and frames
    // from which the replay starts.
    const Game opening(setup);
    PlainReplay replay(opening.board().cells(), setup.field, opening.field().frames(opening.board()), actionsPerTurn);
    playOut(setup, {Robot(setup.seed), Robot(setup.seed + 1)}, [&](const Game& before, const auto& result) {
        // A failed ASSERT leaves just this lambda, and playOut goes on with the match.
        ASSERT_TRUE(result.success);
        replay.play(result);

        bool feeds = true;
        const Duelist& mover = before.player(before.turn());
        int energy = mover.energy;
        // `result` is a const reference, so its decltype matches only when const and & are spelled
        // out. The choice is made at compile time because a move's result has no propId.
        if constexpr (std::is_same_v<decltype(result), const UsePropResp&>) {
            used.insert(result.propId);
            feeds = isPerk(result.propId);
        }
        // Under the ordinary field a collected ball is worth one point, so 5 balls raise the score
        // by 5.
        if (setup.field == FieldType::ordinary) {
            EXPECT_EQ(result.round->score - mover.score, std::ssize(replay.collected()));
        }
        // Collected balls of the mover's own colour charge his card, up to its cost: with 4
        // energy, a cost of 6 and 3 such balls, 7 is cut to 6. Using the card leaves 0, whatever
        // it collected, while a perk charges like a move.
        if (setup.field != FieldType::highEnergyFrame) {
            energy += std::ranges::count(replay.collected(), Game::colorOf(before.turn()), &Cell::color);
            EXPECT_EQ(result.round->cardEnergy, feeds ? std::min(energy, mover.cardCost) : 0);
        }
        // The result's cells are laid over the old board. What comes out must be at rest, with no
        // line still to clear and a move still to be made.
        Board resting = before.board();
        for (const Cell& cell : result.battleBoard) resting[cell.coordinate()] = cell;
        EXPECT_TRUE(resting.lined().empty() && !resting.isStuck());
    });
}

class UnderField : public testing::TestWithParam<int> {};

TEST_P(UnderField, EverySkillIsUsedAndEveryResultReplaysToItsBoard) {
    const char* more = std::getenv("ORB_RULE_SEEDS");
    std::set<int> used;
    // One pass gives the first player each card once. ORB_RULE_SEEDS multiplies the passes.
    for (int n = 0; n < lastCard * (more ? std::atoi(more) : 1); ++n) {
        const auto loadout = [](int pick) {
            return Loadout{1 + pick % lastCard, 6, {firstPerk + pick % perkCount, firstPerk + (pick + 3) % perkCount}};
        };
        // Seeds never repeat between fields: field 3 with n = 2 gets 2 * 12 + 3 = 27. The second
        // player's pick goes up in steps of 5 and shifts by one more with each pass, so later
        // passes pair the cards differently.
        const rules::Setup setup{.seed = static_cast<std::uint64_t>(n * fieldCount + GetParam()),
                                 .field = static_cast<FieldType>(GetParam()),
                                 .loadouts = {loadout(n), loadout(n * 5 + n / lastCard + 24)},
                                 .startEnergy = n % 2 * 6};
        SCOPED_TRACE(
            fmt::format("seed {}, cards {} and {}", setup.seed, setup.loadouts[0].card, setup.loadouts[1].card));
        EXPECT_NO_THROW(checkMatch(setup, used));
    }
    // The set keeps an id once however often it is used, so this size is reached only when no card
    // or perk was left out.
    EXPECT_EQ(std::ssize(used), lastCard + perkCount);
}

INSTANTIATE_TEST_SUITE_P(WholeMatch, UnderField, testing::Range(0, fieldCount));

TEST(WholeMatch, TheSeedDecidesEverything) {
    const auto transcript = [](std::uint64_t seed) {
        std::string text;
        // The robots' seeds stay the same, so two transcripts can differ only through the seed of
        // the game.
        playOut({.seed = seed, .field = FieldType::treasureChest}, {Robot(1), Robot(2)},
                [&](const Game&, const auto& result) { text += writeRecord(result); });
        return text;
    };
    EXPECT_TRUE(transcript(5) == transcript(5));
    EXPECT_FALSE(transcript(5) == transcript(6));
}

TEST(WholeMatch, LookingForTheBestMoveHalfOfTheTimeBeatsTheFirstRobotsMoreOftenThanNot) {
    int wins = 0;
    constexpr int matches = 60;
    for (std::uint64_t seed = 0; seed < matches; ++seed) {
        // The sharper robot changes seats with each seed and gets each seat 30 times, so that
        // going first favours neither side.
        const int seat = seed % 2;
        std::array robots{Robot(seed, Robot::leastSharp), Robot(seed, Robot::leastSharp)};
        robots[seat] = Robot(seed, 50);
        wins += playOut({.seed = seed}, robots, [](const Game&, const auto&) {}).winner() == seat;
    }
    // 60 * 6 / 10 is 36, so at least 37 wins are needed.
    EXPECT_GT(wins, matches * 6 / 10);
}

TEST(CardTable, AimsAndBansAreThoseOfTheRules) {
    const dev::Tables tables = dev::Tables::load();
    ASSERT_EQ(std::ssize(tables.Card), lastCard + perkCount);
    for (const CardConfig& card : tables.Card) {
        const Skill* skill = findSkill(card.ID);
        ASSERT_TRUE(skill) << card.ID;
        const auto refuses = [&](const Cell& ball) { return skill->accepts && !skill->accepts(ball); };
        // The ban text is put together in a fixed order: a skill that refuses boxes and frozen
        // balls gives "1_6,2", and one without `accepts` gives an empty text.
        const std::string ban = std::string(refuses({.color = BallColor::box}) ? "1_6" : "") +
                                (refuses({.color = BallColor::world}) ? "_7" : "") +
                                (refuses({.frozen = true}) ? ",2" : "");
        EXPECT_EQ(card.needSel, static_cast<int>(skill->aim)) << card.ID;
        EXPECT_EQ(card.ban, ban) << card.ID;
    }
}

}  // namespace
}  // namespace orb::rules
