// Every card and item in a real match, used by the player and by the robot. With ORB_SHOTS set, eight moments of the
// player's use as first mover are saved as skill_<id>_<0 to 7>.png:
//
//     ORB_SHOTS=/tmp/shots cards_tests --gtest_filter='*EverySkill*/19_first'
#include <map>
#include <numeric>

#include "cards/data/chain_geometry.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "support/battle_test.hpp"

namespace orb {
namespace {

// From the start of a result to its (first) cascade.
double showSeconds(const UsePropResp& result) {
    // Lengths that don't depend on what the result holds. An id that is neither here nor in the
    // switch makes at() throw, so a new card can't slip through without a length.
    static const std::map<int, double> fixed{
        {1, 2.25},  {2, 2.25},   {3, 1.99},    {4, 2.65},   {5, 5.13},     {7, 5.1},      {8, 4.65},   {9, 3.75},
        {13, 4.43}, {15, 7.4},   {17, 3.3},    {18, 3},     {21, 6.667},   {22, 4.067},   {24, 5.1},   {25, 7.095},
        {26, 4.4},  {27, 4.167}, {28, 5.1667}, {1001, 0},   {1002, 1.333}, {1003, 0.767}, {1004, 0.5}, {1005, 1},
        {1006, 1},  {1007, 0.5}, {1008, 0.2},  {1009, 0.5}, {1010, 0.5}};
    const auto& changes = result.sourceCellAndChangeCellAfterUseProps;
    switch (result.propId) {
        // The chain is ordered by step, so the last link has the highest index. At least one
        // trigger point is needed, or back() has nothing to return.
        case CardId::Devil: return 5.6 + 0.8 * GenerateDevilData(result.triggerPoint).back().index;
        case CardId::Moon: {
            int furthest = 0;
            for (const auto& [from, to] : changes) furthest = std::max(furthest, to.x - from.x);
            // Turns the longest push, in columns, into a number of hops of 1.2 s each: six columns
            // take three hops, so 2 + 3.6 = 5.6 s. The push must lie within 0 to 6.
            return 2 + 1.2 * std::array{0, 1, 1, 1, 2, 2, 3}[furthest];
        }
        case CardId::Emperor: return 1.6 + 0.6 * changes.size();
        case CardId::Judgement:
            return 3 + 0.08 * (result.Judgement->xEqualsList.size() + result.Judgement->yEqualsList.size());
        case CardId::Hierophant:
            // Short chains are covered by the minimum: index 3 gives 4.3 s and still lasts 4.68 s,
            // while index 4 gives 5.2 s.
            return std::max(4.68, 1.6 + 0.9 * GenerateHierophantData(result.triggerPoint, changes).back().index);
        case CardId::Fool: return 0.3 + 0.2 * (result.theFool->greedySnake.size() + 1);
        case CardId::Wheel: return 0.5 + 3 * 1.15;
        case CardId::Art: return 1.865 + 0.5 * result.arts->artPoints.size();
        case CardId::Leangle: return 4 + 3.0 * result.theWands.size();
        default: return fixed.at(result.propId);
    }
}

// These three never log "preSkillSteps:", the line that marks a hand-over to the cascade, so none
// is expected of them.
bool hasOwnReplay(int id) {
    return id == CardId::Art || id == CardId::Chalice || id == CardId::Aeon;
}

// The other banners are held, or shown for as long as their result takes.
bool hasTimedBanner(int id) {
    return id <= CardId::World && id != CardId::Hangedman && id != CardId::Moon && id != CardId::Judgement &&
           id != CardId::Fool && id != CardId::Leangle;
}

class EverySkill : public BattleTest, public testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    // What was observed of one skill result. The times are in seconds since `began`, the frame in
    // which the client reached the message.
    struct Use {
        UsePropResp result;
        int index;
        bool own;
        double began;
        std::vector<double> handOvers;
        double bannerShown = 0, bannerLength = 0;
        int shots = 0;
    };

    void watchSkills() {
        // Wraps the hook that is already installed and calls it first, so the fixture's own work
        // in each frame goes on. A new result is recorded before the measurements, which belong to
        // the latest use.
        session->afterFrame = [this, others = session->afterFrame] {
            others();
            if (view().activeSelf() && view().msgIndex > seen_) noteResult(seen_ = view().msgIndex);
            if (uses.empty()) return;
            noteHandOvers(uses.back());
            noteBanner(uses.back());
            takeShots(uses.back());
        };
    }

    std::vector<Use> uses;

private:
    void noteResult(int index) {
        const BattleMessage& entry = room().log().entries().at(index).message;
        if (entry.messageType != BattleMessage::skillResult) return;
        uses.push_back({*readRecord<UsePropResp>(entry.message), index, match().selfRound(), Time::now()});
    }

    void noteHandOvers(Use& use) {
        // logRead_ remembers how far the log has been read. Stepping one past a match stops it
        // from being found again, and the failed search that ends the loop leaves npos there, so
        // it is set to the log's end for the next frame.
        const std::string errors = log.errors();
        while ((logRead_ = errors.find("preSkillSteps:", logRead_)) != std::string::npos) {
            use.handOvers.push_back(Time::now() - use.began);
            ++logRead_;
        }
        logRead_ = errors.size();
    }

    void noteBanner(Use& use) {
        if (!drive.visible("upAni")) return;
        // Overwritten in each frame in which the banner is visible, so what remains is the last
        // moment it was seen.
        use.bannerShown = Time::now() - use.began;
        use.bannerLength = drive.get("upAni").get<Skeleton>()->duration();
    }

    void takeShots(Use& use) {
        constexpr int moments = 8;
        if (!use.own || !match().selfOffensive() || use.shots == moments) return;
        // Spreads the eight shots evenly from 35% of the show for the first to 0.35 + 0.63 = 98%
        // for the last, just before the cascade.
        const double share = 0.35 + 0.63 * use.shots / (moments - 1);
        if (Time::now() - use.began < share * showSeconds(use.result)) return;
        shot(fmt::format("skill_{:02}_{}", use.result.propId, use.shots++));
    }

    int seen_ = -1;
    std::size_t logRead_ = 0;
};

TEST_P(EverySkill, HandsOverOnceOnTimeAndLeavesTheServersBoard) {
    const auto [id, movesFirst] = GetParam();
    const bool isCard = id <= CardId::World;
    dev::MatchOptions& wanted = options.server.match;
    wanted.playerFirst = movesFirst;
    wanted.seed = id + movesFirst;
    if (isCard) {
        wanted.robotCard = id;
        wanted.startEnergy = 9;
    } else {
        wanted.robotPerks = {id};
    }
    // The detonator can be used only once a special ball has been made.
    if (id == CardId::Trigger) wanted.rounds = 4;
    // The second slot needs a perk other than the one under test, so the shuffle stands in when
    // that is the hummer itself.
    const int otherPerk = id == CardId::Hummer ? CardId::Shuffle : CardId::Hummer;
    findMatch(isCard ? Hand{.card = id} : Hand{.perk1 = id, .perk2 = otherPerk});
    watchSkills();

    bool used = false;
    while (awaitTurn()) {
        // The skill is used on the first turn that offers it a target; until then, and afterwards,
        // ordinary moves keep the match going.
        if (!used && rules::bestTargets(room().game(), id)) {
            used = true;
            isCard ? playCard() : playPerk(1);
        } else {
            playMove();
        }
    }
    playToResult();

    // The robot or the other slot may have produced results of other skills, which the timings
    // below don't cover.
    std::erase_if(uses, [&](const Use& use) { return use.result.propId != id; });
    EXPECT_EQ(std::ranges::count(uses, true, &Use::own), 1);
    EXPECT_GE(std::ranges::count(uses, false, &Use::own), 1);
    if (hasTimedBanner(id)) {
        EXPECT_NEAR(uses.at(0).bannerShown, uses.at(0).bannerLength, 0.05);
    }
    for (const Use& use : uses) {
        SCOPED_TRACE(use.own ? "the player's" : "the robot's");
        EXPECT_TRUE(use.result.success);
        EXPECT_EQ(std::ranges::count(played, use.index), 1);
        // Has to be an ASSERT, because handOvers[0] is read below.
        ASSERT_EQ(use.handOvers.size(), hasOwnReplay(id) ? 0u : 1u);
        if (hasOwnReplay(id)) continue;
        EXPECT_GE(use.handOvers[0], showSeconds(use.result) - 0.001);
        // The hand-over is noticed only at the end of a frame, so it may come up to about two
        // frames late, but never early.
        EXPECT_LE(use.handOvers[0], showSeconds(use.result) + 2.1 / 60);
    }
    EXPECT_EQ(log.errors().find("Card playback"), std::string::npos) << "something was skipped";
}

// Gives names such as 19_first, which can be picked out with a test filter.
std::string caseName(const testing::TestParamInfo<EverySkill::ParamType>& info) {
    return fmt::format("{:02}_{}", std::get<0>(info.param), std::get<1>(info.param) ? "first" : "second");
}

// The end of a Range is excluded: cards run from 1 to 28 and items from 1001 to 1010, each as
// first and as second mover.
INSTANTIATE_TEST_SUITE_P(Cards, EverySkill, testing::Combine(testing::Range(1, 29), testing::Bool()), caseName);
INSTANTIATE_TEST_SUITE_P(Items, EverySkill, testing::Combine(testing::Range(1001, 1011), testing::Bool()), caseName);

}  // namespace
}  // namespace orb
