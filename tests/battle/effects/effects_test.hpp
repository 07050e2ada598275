// The battle screen with a full board of plain balls and no match, for calling the effect drivers directly.
#pragma once

#include "battle/effects/clear_eff_view.hpp"
#include "battle/effects/game_field_mgr.hpp"
#include "battle/screen/game_core_view.hpp"
#include "support/game_test.hpp"

namespace orb {

class EffectsTest : public GameTest {
protected:
    void SetUp() override {
        enterLobby();
        fillBoard();
    }

    static Cell plain(int x, int y) { return {x, y, static_cast<BallColor>((x + 2 * y) % 6)}; }

    static void fillBoard() {
        std::vector<Cell> cells;
        for (int i = 0; i < 49; ++i) cells.push_back(plain(i % 7, i / 7));
        view().initBoardData(cells, 2, 5, 30'000);
    }

    // Steps until the condition holds and returns the frames that it took.
    int framesUntil(const std::function<bool()>& condition) {
        int count = 0;
        for (; !condition() && count < 600; ++count) session->frame();
        return count;
    }

    // The shown nodes of that name on the battle screen.
    static std::vector<Node*> shown(std::string_view name, const Node& under = view().node()) {
        std::vector<Node*> found;
        for (const auto& child : under.children()) {
            if (!child || !child->activeInHierarchy()) continue;
            if (child->name() == name) found.push_back(child.get());
            for (Node* deeper : shown(name, *child)) found.push_back(deeper);
        }
        return found;
    }

    static GameCoreView& view() { return *GameCoreView::Instance(); }
    static ClearEffView& clears() { return *ClearEffView::Instance(); }
    static GameFieldMgr& fields() { return *GameFieldMgr::Instance(); }
};

}  // namespace orb
