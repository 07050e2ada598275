/*
 * Shows three lobby dialogs and closes them in two ways, once by the cross and once by a tap
 * outside, expecting the same result from both.
 */
#include "lobby/lobby_test.hpp"

namespace orb {
namespace {

using Dialogs = LobbyTest;

TEST_F(Dialogs, CloseByTheirCrossAndByATapBesideThem) {
    enterLobby();
    // A null opener means that the view is itself the dialog. Otherwise the dialog sits inside
    // ui_config, which outlives it and must be closed separately.
    const struct {
        const char *view, *opener, *dialog;
    } cases[] = {
        {"ui_bind", nullptr, "ui_bind"}, {"ui_config", "HeadBtn", "HeadObj"}, {"ui_config", "NameOpenBtn", "NameObj"}};
    for (const auto& c : cases) {
        for (const bool byCross : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, by its cross: {}", c.dialog, byCross));
            views().ShowUI(c.view);
            drive.wait(0.5);
            if (c.opener) press(c.opener);
            ASSERT_TRUE(drive.visible(c.dialog));
            byCross ? drive.tap(fmt::format("{}/CloseBtn", c.dialog)) : drive.tapAt({-350, -620});
            drive.wait(0.5);
            EXPECT_FALSE(drive.visible(c.dialog));
            if (c.opener) press("ui_config/btnClose");
        }
    }
}

}  // namespace
}  // namespace orb
