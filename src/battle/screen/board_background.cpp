#include "battle/screen/board_background.hpp"

#include "battle/board/game_util.hpp"
#include "battle/screen/battle_places.hpp"
#include "framework/look/widgets.hpp"

namespace orb {

void buildBoardBackground(Node& parent, int side) {
    constexpr Color co1{44 / 256.f, 36 / 256.f, 73 / 256.f};
    constexpr Color co2{31 / 256.f, 26 / 256.f, 50 / 256.f};

    look::picture(parent, "frame", "bg/board_frame", {}, BattlePlaces::boardSize + 20.f);
    // The spare unit keeps rounding from pushing the last column into the next row.
    Node& cells = parent.addChild("bgGrid", {0.5f, 0}, BattlePlaces::boardSize + Vec2(1, 0));
    auto& grid = cells.add<GridLayout>();
    GameUtil::freshBgLayout(grid, side);
    for (int i = 0; i < side * side; ++i) look::picture(cells, "bgCell", "bg/board_cell").color = i % 2 ? co2 : co1;
    grid.arrange();
    grid.setEnabled(false);
}

}  // namespace orb
