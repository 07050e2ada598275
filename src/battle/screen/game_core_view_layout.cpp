#include "battle/board/game_util.hpp"
#include "battle/effects/clear_eff_view.hpp"
#include "battle/effects/game_field_mgr.hpp"
#include "battle/screen/battle_hud.hpp"
#include "battle/screen/battle_places.hpp"
#include "battle/screen/game_core_view.hpp"
#include "cards/effects/card_eff_view.hpp"
#include "framework/look/screens.hpp"

namespace orb {
namespace {

void buildBackground(Node& parent, int side) {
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

// New balls come out from under the board's top edge, but a card may send balls down to its button.
Node& buildBallLayer(Node& parent) {
    const float top = BattlePlaces::boardSize.y / 2 + 4;
    Node& layer = parent.addChild("balls", {}, {screenWidth, screenHeight / 2 + top});
    layer.pivot = {0.5f, screenHeight / 2 / layer.size.y};
    layer.clipsChildren = true;
    return layer;
}

Node& buildEffectLayer(Node& parent, std::string name) {
    Node& layer = parent.addChild(std::move(name));
    layer.ignoresInput = true;
    return layer;
}

}  // namespace

void GameCoreView::build() {
    node().size = screenSize;
    look::nightSky(node());
    buildBackground(node(), size());

    Node& bottomField = buildEffectLayer(node(), "bottomField");
    Node& bottomContent = buildEffectLayer(node(), "bottomContent");
    board_ = &buildBallLayer(node()).add<BallBoard>(*this);
    Node& upField = buildEffectLayer(node(), "upField");
    node().spawn<GameFieldMgr>("GameFieldMgr", bottomField, upField);

    Node& panels = node().addChild("BattleHud");
    buildEffectLayer(node(), "ClearEffView").add<ClearEffView>();
    buildEffectLayer(node(), "CardEffView").add<CardEffView>(bottomContent);
    hud_ = &panels.add<BattleHud>(*this, node().addChild("tips"), testButtons_);
}

}  // namespace orb
