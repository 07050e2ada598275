/*
 * Spawns the battle's four nodes under the parent, the match manager first and the result screen
 * last.
 */
#include "battle/battle_scene.hpp"

#include "battle/match/game_mgr.hpp"
#include "battle/screen/game_core_view.hpp"
#include "battle/screen/matching_view.hpp"
#include "battle/screen/result_view.hpp"

namespace orb {

void buildBattle(Node& parent, bool testButtons) {
    parent.spawn<GameMgr>("GameMgr");
    parent.spawn<GameCoreView>("GameCoreView", testButtons);
    parent.spawn<MatchingView>("MatchingView");
    parent.spawn<ResultView>("ResultView");
}

}  // namespace orb
