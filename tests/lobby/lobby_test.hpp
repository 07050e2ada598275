// What the tests of the lobby's screens share.
#pragma once

#include "devserver/core/hub.hpp"
#include "devserver/lobby/inventory.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "framework/tables/table_manager.hpp"
#include "framework/text/localization_manager.hpp"
#include "framework/views/tips_view.hpp"
#include "framework/views/ui_manager.hpp"
#include "lobby/frame/main_page_controller.hpp"
#include "online/requests/addresses.hpp"
#include "support/game_test.hpp"

namespace orb {

class LobbyTest : public GameTest {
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

    // Scrolls the node into sight, taps it, and lets the answer come and what opens come to rest.
    void press(const Node& node) {
        for (const Node* list = node.parent(); list; list = list->parent()) {
            auto* scroll = list->get<ScrollView>();
            if (!scroll || list->get<MainPageController>()) continue;
            scroll->setOffset(scroll->offset() + list->worldRect().centre().y - node.worldRect().centre().y);
        }
        drive.tap(node);
        drive.wait(0.45);
    }
    void press(std::string_view name) { press(drive.get(name)); }

    // The shown children of a list, in their order.
    std::vector<Node*> rowsOf(std::string_view list) {
        std::vector<Node*> rows;
        for (const auto& row : drive.get(list).children()) {
            if (row->activeSelf()) rows.push_back(row.get());
        }
        return rows;
    }
    static std::string textIn(const Node* row, std::string_view label) { return row->find(label)->get<Text>()->text(); }

    // Fails if none is playing.
    void watchVideo() {
        drive.until("AdvertPlaceholder", 0);
        drive.untilGone("AdvertPlaceholder");
    }
    // Sees the reward pop-up through, taking what it offers. Fails if there is none.
    void takeRewards() {
        drive.until("GetManager", 3);
        for (int i = 0; i < 40 && drive.visible("GetManager"); ++i) {
            drive.wait(1);
            for (const char* button : {"GetManager/GetBtn", "GetManager/SureBtn"}) {
                if (drive.visible(button)) drive.tap(button);
            }
        }
        ASSERT_FALSE(drive.visible("GetManager"));
        drive.wait(2);
    }

    // From now on the server answers the address with an error; the count is of the requests that it gets.
    const int& refuse(const std::string& address) {
        int& asked = refusals_[address];
        server().hub().onCommand(address, [&asked](dev::Player&) {
            ++asked;
            throw dev::Refusal{500, "refused"};
        });
        return asked;
    }

    int gold() { return player().detail.money; }
    int held(const std::string& itemId) { return dev::countOf(player(), itemId); }

    static MainPageController& pager() { return *MainPageController::Instance(); }
    static UIManager& views() { return *UIManager::Instance(); }

private:
    std::map<std::string, int> refusals_;
};

}  // namespace orb
