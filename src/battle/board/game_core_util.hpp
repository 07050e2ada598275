// Turns the server's cascades into steps for the replay, and tells special cells and swaps from plain ones.
#pragma once

#include "battle/board/game_step.hpp"
#include "online/requests/card_records.hpp"

namespace orb {

namespace GameCoreUtil {

// `changeCells`, if there are any, set off the first step in place of its matched cells.
std::vector<GameStep> msgStepToGameStep(const std::vector<BattleSteps>& list,
                                        const std::vector<Cell>& changeCells = {});
std::vector<GameStep> msgStepToArtStep(const std::vector<BattleSteps>& list, CellCoordinate tar);
// Always two passes.
std::vector<ChaliceStep> chaliceToStep(const TheChalice& data);

// Such a ball leaves only by its own special removal, never as a plain one.
bool isSpecialEff(const Cell& c);
bool isExceptSpecialEff(const Cell& c, SpecialEffect spe);
bool isExceptColor(const Cell& c, BallColor co);

}  // namespace GameCoreUtil

// Whether swapping the two fires them, line or no line.
bool checkIsSpecial(const Cell& c1, const Cell& c2);

}  // namespace orb
