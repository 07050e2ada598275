/*
 * Checks the task lists and the activity ladder. The task tests swap in small tables whose
 * descriptions are the task ids, so the order of a list can be read off as text. The ladder tests
 * follow a bar that runs from the point stored under lastPoint towards the score and halts at a
 * milestone that is reached but unclaimed. Progress is set on the server's side, and the page is
 * then entered again to show it.
 */
#include <gmock/gmock.h>

#include "engine/storage/stored_settings.hpp"
#include "engine/ui/slider.hpp"
#include "lobby/lobby_test.hpp"

namespace orb {
namespace {

using testing::ElementsAre;

// Builds a row of the task table with a target of 3. A `before` of 0 means that no other task has
// to be claimed first. The doubled braces are how fmt writes a single one.
std::string task(int id, int type, int before = 0, int tag = 0) {
    return fmt::format(
        R"({{"taskId":{0},"taskType":{1},"count":3,"desc":"{0}","reward":"1,gold,1","preTaskId":{2},"tagType":{3}}})",
        id, type, before, tag);
}

class Tasks : public LobbyTest {
protected:
    void SetUp() override { enterLobby(); }

    // Goes by way of the shop, so that the wanted tab is entered afresh even when it is already
    // open.
    void open(const char* tab) {
        press("TabBar/shop");
        press(tab);
    }
    std::vector<Node*> daily() { return rowsOf("DailyTrans/content"); }
    std::vector<std::string> listed(const char* list) {
        std::vector<std::string> names;
        for (const Node* row : rowsOf(list)) names.push_back(textIn(row, "Desc"));
        return names;
    }
    Node* milestone(std::size_t index) { return rowsOf("ActiveRoot/Nodes").at(index); }
    // The bar needs time to run, and a milestone lights up only when the bar has come to it.
    void awaitClaimable(std::size_t index) {
        drive.untilTrue("the milestone", [&] { return milestone(index)->find("Claimable")->activeSelf(); });
    }
};

TEST_F(Tasks, AreListedClaimableFirstOneStepOfAChainAtATime) {
    replaceTable("Task", {task(1, 1), task(2, 1), task(10, 2), task(11, 2, 10), task(12, 2, 11), task(20, 2)});
    // An entry holds the id, the progress and whether the task is claimed. Task 1 is claimed and
    // goes to the end. Of the chain 10, 11, 12 the first is claimed, so only 11 is listed, and 12
    // waits for it. Task 20 has 3 of 3 and stands first.
    change([](DetailInfo& detail) {
        detail.taskInfoMap = {{1, {1, 3, true}}, {3, {3, 5}}, {10, {10, 3, true}}, {20, {20, 3}}};
    });
    open("TabBar/task");
    EXPECT_THAT(listed("DailyTrans/content"), ElementsAre("2", "1"));
    press("AchieveBtn");
    EXPECT_THAT(listed("AchieveTrans/content"), ElementsAre("20", "11"));

    // Task 3 now exists and has 5 of 3, so it can be claimed and leads. Tasks 2 and 4 are
    // unfinished, and the claimed 1 comes last. The label gives the progress uncut, as 5/3.
    replaceTable("Task", {task(1, 1), task(2, 1), task(3, 1), task(4, 1, 0, 1)});
    press("DailyBtn");
    EXPECT_THAT(listed("DailyTrans/content"), ElementsAre("3", "2", "4", "1"));
    EXPECT_EQ(textIn(daily()[0], "SliderLabel"), "5/3");

    // The activity's end is now long past, which takes task 4, the one with a tag, off the list.
    replaceTable("ActivityTime", {R"({"endTimeStamp":1000})"});
    open("TabBar/task");
    EXPECT_THAT(listed("DailyTrans/content"), ElementsAre("3", "2", "1"));
}

TEST_F(Tasks, AreClaimedAtOnceOrAfterAVideoAndRefusalsAreTold) {
    change([](DetailInfo& detail) {
        detail.taskInfoMap[2] = {2, 1};
        detail.taskInfoMap[6] = {6, 300};
    });
    open("TabBar/task");
    shot("tasks");
    const int before = gold();
    press(*daily()[0]->find("BtnGet"));
    takeRewards();
    EXPECT_EQ(gold(), before + 50);

    // The client still believes the old progress and lets the claim go out, so the tip comes from
    // the server's refusal.
    player().detail.taskInfoMap[2].curCount = 0;  // behind the client's back
    press(*daily()[0]->find("BtnGet"));
    EXPECT_TRUE(showsTip("task_state_1"));

    const int tickets = held("lowlottery");
    press(*daily()[1]->find("BtnAD"));
    watchVideo();
    takeRewards();
    EXPECT_EQ(held("lowlottery"), tickets + 1);
    // The tickets bring up the draw view, which has to be closed before the tabs can be used.
    press("ui_luckydraw/CloseBtn");

    press("AchieveBtn");
    shot("achievements");
    press(*rowsOf("AchieveTrans/content").back()->find("BtnGoto"));
    EXPECT_EQ(pager().GetCurrentIndex(), MainPageController::battlePage);
}

TEST_F(Tasks, TheLadderHaltsAtEachOpenMilestoneAndRemembersWhereItRests) {
    // A score of 70 lies past the milestones at 20 and 50, but the bar halts at 20 until that one
    // is claimed.
    change([](DetailInfo& detail) { detail.activityScore.score = 70; });
    open("TabBar/active");
    awaitClaimable(0);
    EXPECT_FALSE(milestone(1)->find("Claimable")->activeSelf());
    EXPECT_EQ(engine().storage().getInt("lastPoint"), 20);
    shot("activity");

    const int before = gold();
    press(*milestone(0)->find("GetBtn"));
    takeRewards();
    EXPECT_EQ(gold(), before + 100);
    awaitClaimable(1);

    const int& asked = refuse(TcpUrlConst::GetActiveAward);
    // The first is already claimed and the third, at 100, is not reached, so only the second sends
    // a request. It is refused, so the milestone must stay open.
    for (const std::size_t index : {0, 1, 2}) press(*milestone(index)->find("GetBtn"));
    EXPECT_EQ(asked, 1) << "only the one that is reached and open";
    EXPECT_TRUE(milestone(1)->find("Claimable")->activeSelf());

    // Marks the second milestone as claimed, since the refusal left it open. Nothing then holds
    // the bar before the score of 70.
    change([](DetailInfo& detail) { detail.activeRewardList.push_back(50); });
    open("TabBar/active");
    drive.wait(3);
    EXPECT_EQ(engine().storage().getInt("lastPoint"), 70);
    // Two fifths of the way from the second node, at 500, to the third, at 800, on a ladder of 2900.
    EXPECT_NEAR(drive.get("PointSlider").get<Slider>()->value(), 620.0 / 2900, 0.003);
}

// The ladder of the packaged table: its milestones at these heights of 2900. The bar moves before it tests whether it
// has arrived, and points beyond the last milestone stand above the top of the bar.
TEST_F(Tasks, TheLadderMovesAStepBeforeItStopsAndGoesOnPastItsLastMilestone) {
    // `step` is the share of the ladder within which the bar may miss its aim, as it moves in
    // steps. `exactly` is for the case where the resting place is known to the step.
    constexpr float height = 2900, step = 0.002f, exactly = 1e-4f;
    const auto at = [&](float y) { return y / height; };
    const std::vector<int> allClaimed = {20, 50, 100, 160, 240, 340, 460, 600, 800, 1000, 1300, 1700};
    // With a score of 120 the bar goes 20 of the 60 points from 100, at height 800, to 160, at
    // 1000, and rests at 866.7. A score of 1900 is 600 points past 1300, at 2600, where 400 points
    // take 300 of height: 2600 + 450 = 3050, above the ladder's 2900. The bar that starts on the
    // open milestone at 50 goes one step past it and rests there, with the milestone lit.
    const struct {
        const char* what;
        int stored, score;
        std::vector<int> claimed;
        bool earlierActivity;
        float rest, near;
        int lit;  // 0: none
    } cases[] = {
        {"up to the first open milestone", 40, 120, {20}, false, at(500), step, 50},
        {"on from the one just claimed", 50, 120, {20, 50}, false, at(800), step, 100},
        {"on to the score", 100, 120, {20, 50, 100}, false, at(800 + 200.f / 3), step, 0},
        {"one step from a milestone still open", 50, 120, {20}, false, at(500) + step, exactly, 50},
        {"beyond the last milestone", 1700, 1900, allClaimed, false, at(2600 + 300 * 1.5f), step, 0},
        {"down to a milestone left open below", 100, 120, {20}, false, at(500), step, 50},
        {"from nothing in a new activity", 100, 120, {}, true, at(300), step, 20},
    };
    const auto end = std::to_string(TableManager::GetTable<ActivityTimeTbl>()->list.at(0)->endTimeStamp);
    for (const auto& c : cases) {
        change([&](DetailInfo& detail) {
            detail.activityScore.score = c.score;
            detail.activeRewardList = c.claimed;
        });
        // The stored end tells which activity the stored point belongs to. With another end the
        // point of 100 is dropped, and the bar starts from nothing and halts at 20.
        engine().storage().setText("activeEnd", c.earlierActivity ? "1" : end);
        engine().storage().setInt("lastPoint", c.stored);
        open("TabBar/active");
        drive.wait(2);

        // The bar itself cannot go above 1, so the expected value is cut there. The marker checked
        // next is not held back and stands at 3050 in the case beyond the last milestone.
        EXPECT_NEAR(drive.get("PointSlider").get<Slider>()->value(), std::min(c.rest, 1.f), c.near) << c.what;
        EXPECT_NEAR(drive.get("ActiveRoot/CurrentObj").position.y, c.rest * height, c.near * height) << c.what;
        std::vector<int> lit;
        for (const Node* node : rowsOf("ActiveRoot/Nodes")) {
            // Gathers the points of all lit milestones, so the comparison also fails when one too
            // many is lit.
            if (node->find("Claimable")->activeSelf()) lit.push_back(std::stoi(textIn(node, "PointLabel")));
        }
        EXPECT_EQ(lit, c.lit ? std::vector{c.lit} : std::vector<int>{}) << c.what;
        if (c.rest > 1) shot("activity_beyond");
    }
}

TEST_F(Tasks, ShowWhatThereIsOfOddTables) {
    // A target of 0 must not upset the progress shown, nor a reward that cannot be read, nor a
    // text that is too long for its row.
    replaceTable(
        "Task", {R"({"taskId":1,"taskType":1,"count":0,"reward":"?"})",
                 R"({"taskId":2,"taskType":1,"count":2000000000,"activeScore":2000000000,"reward":"1,gold,2000000000",)"
                 R"("desc":"一段长得无论如何也放不进去的任务说明文字，而且还没有说完，后面还有很多很多很多的字"})"});
    // Two milestones share the score 0, so the span between them has no width, and the score set
    // below is one short of the third.
    replaceTable("ActiveReward", {R"({"activeScore":0})", R"({"activeScore":0,"modeType":1,"reward":",,"})",
                                  R"({"activeScore":2000000000,"modeType":1,"reward":"1,gold,2000000000"})"});
    change([](DetailInfo& detail) { detail.activityScore.score = 1999999999; });
    open("TabBar/task");
    EXPECT_EQ(daily().size(), 2U);
    shot("tasks_odd");
    open("TabBar/active");
    awaitClaimable(0);
    shot("activity_odd");

    // With empty tables both pages still open and show a note in place of their rows.
    for (const char* table : {"Task", "ActiveReward", "ActivityTime"}) replaceTable(table, {});
    open("TabBar/task");
    EXPECT_TRUE(drive.visible("MainPageTaskView/EmptyNote"));
    shot("tasks_empty");
    open("TabBar/active");
    EXPECT_TRUE(drive.visible("MainPageViewActive/EmptyNote"));
    shot("activity_empty");
}

}  // namespace
}  // namespace orb
