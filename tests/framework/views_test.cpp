/*
 * Drives the view stack, its top layer, the confirm page, the click mask and the tips, then
 * compares what they did and in which order. Recording views and the callbacks made by note()
 * write into one shared list, so a view's own calls can be ordered against a finish callback.
 * Adverts and click reports are read from the host instead, and visibility from the driver.
 */
#include "framework/framework_fixture.hpp"
#include "framework/look/widgets.hpp"
#include "framework/views/mask.hpp"
#include "framework/views/tips_page.hpp"
#include "framework/views/tips_view.hpp"

namespace orb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Views : public FrameworkTest {
protected:
    Views() {
        for (const char* name : {"a", "b", "c"}) ui.addView<RecordingView>(name).calls = &calls;
        for (const char* name : {"top1", "top2"}) ui.addTopView<RecordingView>(name).calls = &calls;
        ui.addView<TipsPage>("ui_tips");
    }

    // Empties the list, so each expectation names only what happened since the last call. The
    // vector itself stays in place because the views hold its address.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }
    std::function<void()> note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }

    UIManager& ui = root().spawn<UIManager>("UIManager");
    std::vector<std::string> calls;
};

TEST_F(Views, ClosingShowsTheViewBelowWithItsFirstParameters) {
    ui.ShowUI("a", {1});
    ui.ShowUI("b");
    EXPECT_FALSE(drive.visible("a"));
    ui.CloseUI(note("finished"));
    EXPECT_THAT(takeCalls(), ElementsAre("a enter 1", "b enter", "b close", "finished", "a enter 1"));
    EXPECT_TRUE(drive.visible("a"));
    EXPECT_FALSE(drive.visible("b"));
    // Showing a first view closes no advert, as the next test confirms, so both pairs come from
    // what follows: the switch to b and its closing.
    EXPECT_THAT(host.calls, ElementsAre("close feed", "close banner", "close feed", "close banner"));
    ui.CloseUI();
    EXPECT_FALSE(ui.ShowingUI());
    EXPECT_EQ(ui.CurrentUI(), nullptr);
}

TEST_F(Views, AViewInTheStackKeepsItsPlaceAndItsParameters) {
    ui.ShowUI("a", {1});
    // Showing the current view again does nothing: there is no second enter, and the 9 is not
    // kept.
    ui.ShowUI("a", {9});
    EXPECT_THAT(host.calls, IsEmpty());
    ui.ShowUI("b");
    // This one enter uses 2, but the place of a in the stack still holds 1, which is what the
    // close below shows it with.
    ui.ShowUI("a", {2});
    ui.ShowUI("b");
    ui.CloseUI();
    EXPECT_THAT(takeCalls(), ElementsAre("a enter 1", "b enter", "a enter 2", "b enter", "b close", "a enter 1"));
}

TEST_F(Views, ClosingByNameReachesBelowTheCurrentView) {
    // A close that finds nothing to close must not run its callback, here with no view shown and
    // below with a name outside the stack.
    ui.CloseUI("a", note("nothing is shown"));
    ui.ShowUI("a");
    ui.ShowUI("b");
    takeCalls();
    ui.CloseUI("c", note("not in the stack"));
    // The current view b is left alone: it neither closes nor enters again.
    ui.CloseUI("a", note("finished"));
    EXPECT_TRUE(ui.isCurrent("b"));
    ui.CloseUI("b");
    EXPECT_THAT(takeCalls(), ElementsAre("a close", "finished", "b close"));
}

TEST_F(Views, AnUnknownNameHidesTheCurrentViewUntilTheNextClose) {
    ui.ShowUI("a");
    ui.ShowUI("nope");
    EXPECT_FALSE(drive.visible("a"));
    // No view was entered by the failed show, yet the callback runs and a, still in the stack,
    // enters again instead of being closed.
    ui.CloseUI(note("finished"));
    EXPECT_THAT(takeCalls(), ElementsAre("a enter", "finished", "a enter"));
    EXPECT_EQ(log.errors(), "ui not exist : nope\nno ui showing\n");
}

TEST_F(Views, TheTopLayerHoldsOneViewThatGoingHomeLeaves) {
    ui.ShowUI("a");
    ui.ShowUI("b");
    takeCalls();
    ui.ShowTopUi("top1");
    ui.ShowTopUi("top2", {5});
    // Already on top, so it does not enter a second time. Note that top1 was replaced without a
    // close call.
    ui.ShowTopUi("top2");
    ui.ReturnHome();
    EXPECT_FALSE(ui.ShowingUI() || drive.visible("b") || drive.visible("top1"));
    EXPECT_TRUE(drive.visible("top2"));
    ui.CloseTopUI();
    ui.CloseTopUI();
    EXPECT_THAT(takeCalls(), ElementsAre("top1 enter", "top2 enter 5", "top2 close"));
}

TEST_F(Views, AClickSoundsOnceAndIsReported) {
    ui.addView<RecordingView>("ui_card(Clone)");
    ui.addView<RecordingView>("another");
    ui.ShowUI("ui_card(Clone)");
    // The "(Clone)" ending is cut from both the view's and the button's name in the report.
    drive.tap("Go(Clone)");
    EXPECT_THAT(host.calls, ElementsAre("ui_card/Go"));
    EXPECT_THAT(sounds, ElementsAre("click"));
}

TEST_F(Views, TheConfirmPageRunsItsActionOnlyWhenConfirmed) {
    const Callback<> action(ui, note("action"));
    const struct {
        const char* button;
        Args params;
        std::vector<std::string> expected;
    } cases[] = {
        {"SureBtn", {std::string("真的吗"), action}, {"a enter", "action"}},
        {"CloseBtn", {std::string("真的吗"), action}, {"a enter"}},
        {"SureBtn", {"真的吗", action, 3}, {"a enter"}},
    };
    ui.ShowUI("a");
    for (const auto& c : cases) {
        // Drops earlier calls, so the "a enter" expected below is the one that follows the page's
        // closing, ahead of the action.
        takeCalls();
        ui.ShowUI("ui_tips", c.params);
        run(0.5);
        EXPECT_EQ(drive.text("DesLabel"), "真的吗");

        // Until the host reports the advert's end, a tap at this place must change nothing. An
        // action run too early would show up as an extra entry in the calls.
        drive.tapAt(drive.get("SureBtn").worldPosition());
        ASSERT_TRUE(drive.visible("ui_tips")) << "the advert is still playing";
        EXPECT_FALSE(drive.visible("CloseBtn"));
        host.feedAdOver();
        drive.tap(c.button);
        EXPECT_EQ(takeCalls(), c.expected);
    }
}

TEST_F(Views, TheMaskTakesClicksAndATipDoesNot) {
    ui.ShowUI("a");
    Mask::Instance()->ShowMask();
    drive.tapAt({0, 0});
    EXPECT_THAT(host.calls, IsEmpty());
    Mask::Instance()->HideMask();
    TipsView::Instance()->Show("提示", -TipsView::Instance()->node().position);
    drive.tap("Go(Clone)");
    EXPECT_THAT(host.calls, ElementsAre("a/Go"));
}

using Tips = FrameworkTest;

TEST_F(Tips, HoldThenRiseAndFadeAndANewOneStartsAfresh) {
    auto& tips = *TipsView::Instance();
    const Text& words = *tips.node().find("TipsText")->get<Text>();
    tips.Show("first");
    run(TipsView::holdTime);
    EXPECT_EQ(words.color.a, 1);
    run(TipsView::ShowTime / 2);
    EXPECT_NEAR(words.node().position.y, 60, 2);
    EXPECT_NEAR(words.color.a, 0.5f, 0.02f);

    // Shown in the middle of the fade, so both the height and the alpha have to be reset.
    // Otherwise the old rise would go on through the new hold time.
    tips.ShowByKey("item_doubleTime", {3});
    EXPECT_EQ(tips.shown(), "3分钟");
    run(TipsView::holdTime);
    EXPECT_EQ(words.color, look::white);
    EXPECT_EQ(words.node().position.y, 0);
    run(TipsView::ShowTime + 0.05f);
    EXPECT_FALSE(drive.visible("TipsText") || drive.visible("Bg"));
    EXPECT_EQ(words.color, look::white);
}

}  // namespace
}  // namespace orb
