/*
 * Sends hand-made results through a scripted match and reads the battle screen and the result
 * screen back: scores, action pips, rule labels, sprites and sounds. Changes to the dealt board or
 * to the match found are made before start(), since that is what the match opens with.
 */
#include "battle/scripted_match.hpp"
#include "engine/render/sprites.hpp"

namespace orb {
namespace {

class Hud : public ScriptedMatch {
protected:
    // The 0.6 s give the result time to play and the labels time to settle before the caller reads
    // them.
    void score(RoundInfo round) {
        BattleResp result = idleMove();
        result.round = round;
        send(result);
        drive.wait(0.6);
    }

    // The filled pips of "selfleft" and of "enemyleft".
    std::pair<long, long> actions() {
        const auto filled = [&](const char* side) {
            return std::ranges::count_if(drive.get(side).children(),
                                         [](const auto& pip) { return pip->find("icon")->activeInHierarchy(); });
        };
        return {filled("selfleft"), filled("enemyleft")};
    }

    static std::string spriteOf(const Node& node) { return node.get<Image>()->sprite->name; }
    static std::string ballSprite(int x, int y) { return spriteOf(*view().board().GetBall(x, y)->node().find("icon")); }
};

TEST_F(Hud, CheersForLargeGains) {
    start();
    // The totals are cumulative, and the cheer depends on the gain: 15 from nothing is silent, 31
    // - 15 = 16 and 61 - 31 = 30 are "good", and 92 - 61 = 31 is "amaze".
    const std::pair<int, std::vector<std::string>> cases[] = {
        {15, {}}, {31, {"good"}}, {61, {"good"}}, {92, {"amaze"}}};
    for (const auto& [total, cheer] : cases) {
        sounds.clear();
        score({.score = total, .red = true, .roundNum = 1});
        EXPECT_EQ(sounds, cheer) << total;
        EXPECT_EQ(drive.text("selfScore"), std::to_string(total));
    }
    EXPECT_EQ(drive.text("oppositeScore"), "0");
    EXPECT_FALSE(drive.visible("btnRule"));
}

TEST_F(Hud, FollowsTheActionsAndTheRounds) {
    dealt(3, 3) = {3, 3, BallColor::green, SpecialEffect::bomb, true};
    start();
    EXPECT_EQ(actions(), std::pair(2L, 2L));
    score({.red = true, .leftNum = 1, .roundNum = 1});
    EXPECT_EQ(actions(), std::pair(1L, 2L));
    EXPECT_TRUE(onShow(3, 3).invalid);

    // The turn passes to the opponent here. That empties the player's pips and also strips the
    // invalid bomb at (3, 3) down to a plain green ball, which it was not while the player still
    // had an action left.
    score({.red = false, .roundNum = 1});
    EXPECT_EQ(actions(), std::pair(0L, 2L));
    EXPECT_EQ(onShow(3, 3), (Cell{3, 3, BallColor::green}));
    EXPECT_TRUE(drive.visible("enemyTimeBar"));
    EXPECT_FALSE(drive.visible("selfTimeBar"));

    score({.red = true, .roundNum = 4, .draw = true});
    EXPECT_EQ(actions(), std::pair(2L, 2L));
    EXPECT_TRUE(drive.visible("drawCell"));
    EXPECT_FALSE(drive.visible("roundContent"));
    shot("draw_round");
}

TEST_F(Hud, ShowsTheBattleRules) {
    found.rules = {{RuleID::columnMul, {1, 1, 2, 3, 2, 1, 1}, "rule_column", "中间三列的得分加倍"},
                   {RuleID::horizonMul, {2, 1, 1, 1, 1, 1, 2, 9}, "rule_row", "首尾两行的得分加倍"},
                   {RuleID::highestTurn, {}, "rule_highest", "单回合得分最高的一方获胜，总分不计入胜负"}};
    start();
    EXPECT_EQ(drive.text("horizonTxt"), "x2");
    score({.score = 90, .roundMaxScore = 40, .roundScore = 12, .red = true, .roundNum = 1, .cardEnergy = 5});
    // Under highestTurn the label shows the score of the running turn, 12, and not the total of
    // 90. When the turn passes below, it drops to 0 although the result reports 21.
    EXPECT_EQ(drive.text("selfScore"), "12");
    EXPECT_EQ(drive.text("highestSelf"), "40");
    shot("rules");
    score({.score = 99, .roundMaxScore = 40, .roundScore = 21, .red = false, .roundNum = 1});
    EXPECT_EQ(drive.text("selfScore"), "0");

    drive.tap("btnRule");
    drive.wait(1);
    EXPECT_EQ(drive.text("ruleTip/Des"), found.rules[0].description);
    shot("rule_tip");
    drive.tap("btnhide");
    EXPECT_FALSE(drive.visible("ruleTip"));
}

TEST_F(Hud, ALossSweepsFromTheTopRightToTheResultScreen) {
    // The two opposite corners get the same colour, so that their sprites can be compared. The
    // sweep changes (6, 0) at once and reaches (0, 6) between 1.1 s and 1.2 s.
    dealt(6, 0).color = dealt(0, 6).color = BallColor::green;
    start();
    send(lastMove({.score = 31, .gotCups = 12, .gotGold = 10, .opponentScore = 48}));
    EXPECT_EQ(ballSprite(6, 0), "1_0");
    drive.wait(1.1);
    EXPECT_EQ(ballSprite(0, 6), "2_0");
    drive.wait(0.1);
    EXPECT_EQ(ballSprite(0, 6), "1_0");
    EXPECT_THAT(secondsUntil([&] { return drive.visible("ResultView"); }), Lasts(0.2));
    drive.wait(2);
    shot("defeat");
    EXPECT_EQ(drive.text("resultText"), localized("you_lose"));
    EXPECT_EQ(drive.text("cupSymbol"), "-");
    EXPECT_EQ(drive.text("eardCup"), "12");
    EXPECT_FALSE(drive.visible("fireObj"));
    EXPECT_THAT(clocks, IsEmpty());
}

TEST_F(Hud, TheResultCountsUpAndThenDoubles) {
    start();
    // The fields are given by position. The cups first show as 7 and the gold is 600; by 1.7 s
    // they have doubled to 14 and 1,200, while the 15 of eardActive is not doubled. The 2 lights
    // two of the three stars.
    send(lastMove({"", true, 128, 2, 7, 600, true, 15, 96}));
    drive.until("ResultView");
    drive.wait(0.9);
    EXPECT_EQ(drive.text("ResultView/selfName"), "我");
    EXPECT_EQ(drive.text("ResultView/enemyScore"), "96");
    EXPECT_EQ(drive.text("eardCup"), "7");
    EXPECT_FALSE(drive.visible("fireObj"));
    drive.wait(0.8);
    shot("victory");
    EXPECT_EQ(drive.text("eardCup"), "14");
    EXPECT_EQ(drive.text("eardMoney"), "1,200");
    EXPECT_EQ(drive.text("eardActive"), "15");
    EXPECT_TRUE(drive.visible("fireObj"));

    std::vector<std::string> stars;
    for (const auto& node : drive.get("ResultView").children()) {
        if (node->name() == "stars") stars.push_back(spriteOf(*node));
    }
    EXPECT_THAT(stars, ElementsAre("ui_icon_star_1", "ui_icon_star_1", "ui_icon_star_2"));
}

}  // namespace
}  // namespace orb
