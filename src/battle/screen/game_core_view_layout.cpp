/*
 * Builds the node tree of the battle screen once and sets board_ and hud_, which the rest of the
 * class uses without testing them. The ball layer is made between the bottom and the upper effect
 * layers, and the display's panels come after both.
 */
#include "battle/effects/clear_eff_view.hpp"
#include "battle/effects/game_field_mgr.hpp"
#include "battle/screen/battle_hud.hpp"
#include "battle/screen/battle_places.hpp"
#include "battle/screen/board_background.hpp"
#include "battle/screen/game_core_view.hpp"
#include "cards/effects/card_eff_view.hpp"
#include "framework/look/screens.hpp"

namespace orb {
namespace {

// New balls come out from under the board's top edge, but a card may send balls down to its button.
Node& buildBallLayer(Node& parent) {
    // The layer reaches from the screen's bottom edge to just above the board, with its pivot kept
    // at the screen's centre. With half a screen of 500 and a top of 300 it is 800 high and its
    // pivot is at 0.625.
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
    buildBoardBackground(node(), size());

    Node& bottomField = buildEffectLayer(node(), "bottomField");
    Node& bottomContent = buildEffectLayer(node(), "bottomContent");
    board_ = &buildBallLayer(node()).add<BallBoard>(*this);
    Node& upField = buildEffectLayer(node(), "upField");
    node().spawn<GameFieldMgr>("GameFieldMgr", bottomField, upField);

    // The node takes its place ahead of the two effect layers here, while the display itself is
    // added last, together with the tips node that it needs.
    Node& panels = node().addChild("BattleHud");
    buildEffectLayer(node(), "ClearEffView").add<ClearEffView>();
    buildEffectLayer(node(), "CardEffView").add<CardEffView>(bottomContent);
    hud_ = &panels.add<BattleHud>(*this, node().addChild("tips"), testButtons_);
}

}  // namespace orb
