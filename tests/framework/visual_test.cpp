/*
 * Passes time with run() and reads the state left behind by skeletons, moving pictures, counting
 * labels, reused rows and popup dialogs. Checks are often made halfway through a movement as well
 * as after it, since an effect that jumps straight to its end would pass the second check alone.
 */
#include "framework/framework_fixture.hpp"
#include "framework/look/count_up.hpp"
#include "framework/look/row_list.hpp"
#include "framework/look/screens.hpp"
#include "framework/visual/skeleton_play.hpp"
#include "framework/visual/test_eff.hpp"
#include "framework/visual/uv_move.hpp"

namespace orb {
namespace {

using Visuals = FrameworkTest;

TEST_F(Visuals, AStoppedSkeletonStaysFrozenUntilReplay) {
    auto& play = SkeletonPlay::create(root(), "Box", "effect/UI/Get/box_SkeletonData");
    run(0.5);
    play.Change("born_lihe2");
    run(0.5);
    EXPECT_EQ(play.Skeleton().animation(), "born_lihe2");
    play.PlayOriginal();
    run(0.5);
    EXPECT_EQ(play.Skeleton().animation(), "born_lihe0");
    // Half a second has passed since PlayOriginal, so a time of 0 shows that the animation was set
    // but does not advance.
    EXPECT_EQ(play.Skeleton().time(), 0);
    play.Replay();
    run(0.5);
    EXPECT_NEAR(play.Skeleton().time(), 0.5f, 0.02f);
}

TEST_F(Visuals, APictureScrollsByTheFrameAndShakesWheneverShown) {
    Image& image = look::picture(root(), "Flow", "ui/white");
    image.node().add<UvMove>(image, 5);
    image.node().add<TestEff>();
    run(2);
    EXPECT_NEAR(image.scroll, 0.6f, 1e-4f);
    // The shake has died away after 2 seconds, so only hiding and showing the picture again can
    // explain an offset below.
    EXPECT_EQ(image.node().flourish.offset, Vec2(0));
    image.setActive(false);
    image.setActive(true);
    run(0.1);
    EXPECT_NE(image.node().flourish.offset, Vec2(0));
}

TEST_F(Visuals, ACountRisesEvenlyAndFallsOnlyAtTheEnd) {
    const struct {
        const char* from;
        int to, halfway;
    } cases[] = {{"40", 100, 70}, {"100", 40, 100}, {"1,000", 2000, 1500}, {"none", 10, 5}};
    // A rise from 40 to 100 stands near 70 halfway, while a fall from 100 keeps its number until
    // the end. "1,000" is read as 1000, and a label without a number counts from 0.
    for (const auto& c : cases) {
        Text& label = look::label(root(), "Count", c.from, {});
        root().startRoutine(AddNum(label, c.to, 1));
        run(0.5);
        EXPECT_NEAR(numberOf(label), c.halfway, 1) << c.from;
        run(0.55);
        EXPECT_EQ(label.text(), std::to_string(c.to));
    }
}

TEST_F(Visuals, ACountEndsQuietlyWithItsLabel) {
    Text& label = look::label(root(), "Count", "0", {});
    root().startRoutine(AddNum(label, 50, 1));
    countGrouped(label, 1200, 0, 1);
    EXPECT_EQ(label.text(), "1,200");
    // The AddNum routine runs on the root and so outlives the label it writes to. It has to notice
    // that the label is gone.
    label.node().destroy();
    run(1.5);
    EXPECT_EQ(log.errors(), "");
}

TEST_F(Visuals, RowsAreReusedHiddenAndBroughtBack) {
    Node& list = root().addChild("List");
    RowList<Text> rows(list, templateOf<Text>("Row"));
    for (const std::vector<int>& items : {std::vector{1, 2, 3}, {4}, {}, {5, 6, 7, 8}}) {
        rows.fill(items, [](Text& row, int item) { row.setNumber(item); });
        std::vector<int> shown;
        for (const auto& row : list.children()) {
            if (row->activeSelf()) shown.push_back(numberOf(*row->get<Text>()));
        }
        EXPECT_EQ(shown, items);
    }
    // The longest list had four items, so rows from earlier fills were reused and not added to.
    EXPECT_EQ(list.children().size(), 4u);
}

TEST_F(Visuals, ADialogReopenedWhileClosingStaysOpen) {
    Node& view = root().addChild("View");
    auto& dialog = look::dialog(view, "Dialog", {.titleKey = "common_tip"});
    dialog.onDismiss(view, [&] { dialog.close(); });
    run(0.5);
    drive.tap("CloseBtn");
    run(0.3);
    EXPECT_TRUE(drive.visible("Dialog"));
    // The closing is still under way here, and opening must call it off or the dialog would vanish
    // during the next second.
    dialog.open();
    run(1);
    ASSERT_TRUE(drive.visible("Dialog"));

    drive.tap("CloseBtn");
    run(look::popupCloseTime);
    EXPECT_FALSE(drive.visible("Dialog"));

    dialog.open();
    dialog.close();
    view.setActive(false);
    view.setActive(true);
    EXPECT_FALSE(drive.visible("Dialog")) << "hiding its view finishes the closing";
}

}  // namespace
}  // namespace orb
