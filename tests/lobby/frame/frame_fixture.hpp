// What the tests of the lobby's frame, battle tab and card screen share.
#pragma once

#include "devserver/core/hub.hpp"
#include "framework/tables/table_manager.hpp"
#include "framework/text/localization_manager.hpp"
#include "framework/views/tips_view.hpp"
#include "framework/views/ui_manager.hpp"
#include "lobby/frame/main_page_controller.hpp"
#include "support/game_test.hpp"

namespace orb {

class FrameFixture : public GameTest {
protected:
    // Changes the player's record on the server and lets the push arrive.
    void change(const std::function<void(DetailInfo&)>& edit) {
        edit(player().detail);
        server().commit(player());
        drive.wait(0.1);
    }

    static void replaceTable(const std::string& name, std::vector<std::string> rows) {
        TableManager::RefreshTbl({name, name + "Config", std::move(rows)});
    }

    // The key's text is on screen as the tip.
    static testing::AssertionResult showsTip(std::string_view key) {
        const auto shown = TipsView::Instance()->shown();
        if (shown == localized(key)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the tip is \"" << shown << "\", not " << key;
    }

    static MainPageController& pager() { return *MainPageController::Instance(); }
    static UIManager& views() { return *UIManager::Instance(); }
};

}  // namespace orb
