/*
 * Moves between the lobby's five pages by tab, by drag and by direct call, and checks that index,
 * scroll offset and focus agree once the slide is over. The tournament page takes part only after
 * the player's best cup count has reached 60. The last test puts a vertical list inside a page to
 * see which of the two scrollers a gesture moves.
 */
#include "engine/input/input.hpp"
#include "engine/ui/scroll_view.hpp"
#include "framework/look/widgets.hpp"
#include "lobby/frame/scroll_view_layers.hpp"
#include "lobby/lobby_test.hpp"

namespace orb {
namespace {

class Pager : public LobbyTest {
protected:
    void unlockTournaments() {
        change([](DetailInfo& detail) { detail.seasonInfo.maxCupCount = 60; });
    }

    // A positive distance drags to the right, towards lower page numbers. The drag is centred on
    // the screen.
    void swipe(float distance) {
        drive.drag({-distance / 2, 100}, {distance / 2, 100});
        drive.wait(0.3);
    }

    static void expectRestingOn(int index) {
        EXPECT_EQ(pager().GetCurrentIndex(), index);
        EXPECT_NEAR(pager().scrollView().offset(), static_cast<float>(index) * screenWidth, 0.01f);
        // Exactly one page may have the focus, so the page just left must have given it up.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(MainPageViewBase::GetView(MainPageType{i})->IsFocus, i == index) << i;
    }
};

TEST_F(Pager, TabsSlideToTheirPagesAndPackTheBar) {
    enterLobby();
    expectRestingOn(2);
    unlockTournaments();

    const std::string tabs[] = {"shop", "active", "battle", "tour", "task"};
    // The repeated 2 taps the tab of the page already shown, which must change nothing.
    for (const int index : {0, 4, 1, 3, 2, 2}) {
        SCOPED_TRACE(tabs[index]);
        drive.tap("TabBar/" + tabs[index]);
        EXPECT_EQ(pager().GetCurrentIndex(), index) << "a page is entered as its slide starts";
        drive.wait(0.3);
        expectRestingOn(index);

        // The tabs must fill -360 to 360 without gaps. Five equal ones would be 144 wide, so 150
        // tells the widened one from the rest.
        float edge = -360;
        for (const auto& name : tabs) {
            const Rect tab = drive.get("TabBar/" + name).worldRect();
            EXPECT_FLOAT_EQ(tab.min.x, edge);
            EXPECT_EQ(tab.size().x > 150, name == tabs[index]);
            edge = tab.max.x;
        }
        EXPECT_FLOAT_EQ(edge, 360);
    }

    // Pages run from 0 to 4; both calls are out of range and must be ignored.
    pager().PageTo(5, true);
    pager().PageTo(-1, false);
    drive.wait(0.3);
    expectRestingOn(2);
}

TEST_F(Pager, ADragOfMoreThanAQuarterPageTurnsIt) {
    enterLobby();
    unlockTournaments();
    // The limit lies between 170 and 190, which fits a quarter of the bar's width of 720. A drag
    // of 600 turns two pages.
    const struct {
        float distance;
        int page;
    } cases[] = {{170, 2}, {-170, 2}, {190, 1}, {-190, 3}, {600, 0}, {-600, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        pager().PageTo(2, false);
        swipe(c.distance);
        expectRestingOn(c.page);
    }
}

TEST_F(Pager, TheTournamentPageStaysShutAndGreyUntilThePlayerHasTheCups) {
    enterLobby([](dev::Player& player) { player.detail.seasonInfo.maxCupCount = 59; });
    const auto grey = [&] { return drive.get("TabBar/tour/Icon").graphic()->gray; };

    drive.tap("TabBar/tour");
    EXPECT_TRUE(showsTip("tour_limit_cup"));
    drive.wait(3);
    expectRestingOn(2);
    EXPECT_TRUE(grey());

    swipe(-300);
    EXPECT_TRUE(showsTip("tour_limit_cup"));
    expectRestingOn(2);

    unlockTournaments();
    drive.wait(2);
    EXPECT_FALSE(grey());
    swipe(-300);
    expectRestingOn(3);
}

TEST_F(Pager, AnInnerListScrollsUpwardsAndHandsOnSidewaysSwipes) {
    enterLobby();
    Node& page = MainPageViewBase::GetView(MainPageType::Battle)->node();
    ScrollView& list = ScrollViewLayers::addTo(look::scrollList(page, "List", {}, {700, 800}));
    // Without inertia the list stops where the finger does, so a drag of 400 means an offset of
    // 400.
    list.inertia = false;
    look::panel(list.content(), "Row", {}, {600, 3000});
    drive.wait(0.1);

    drive.drag({0, -200}, {10, 200});
    drive.wait(0.3);
    EXPECT_NEAR(list.offset(), 400, 1);
    expectRestingOn(2);

    // Had the list followed this drag's 200 upwards, it would stand at 600.
    drive.drag({-300, -100}, {100, 100});
    drive.wait(0.3);
    EXPECT_LT(list.offset(), 500) << "the list is held once the swipe has been judged";
    expectRestingOn(1);

    pager().PageTo(2, false);
    const float held = list.offset();
    engine().input().feed(WheelTurn{-1});
    drive.wait(1);
    EXPECT_GT(list.offset(), held + 50) << "the wheel still works after a sideways swipe";
}

}  // namespace
}  // namespace orb
