/*
 * Converts the server's cascade records into replay steps and classifies cells. The conversions
 * all go through msgStepToGameStep(), which leaves the sorting of each step to
 * GameStep::setData(). checkIsSpecial() judges a pair of cells by rules of its own, apart from
 * isSpecialEff().
 */
#include "battle/board/game_core_util.hpp"

namespace orb {

std::vector<GameStep> GameCoreUtil::msgStepToGameStep(const std::vector<BattleSteps>& list,
                                                      const std::vector<Cell>& changeCells) {
    std::vector<GameStep> steps(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Only the first step can be set off from outside; the later ones start from their own
        // matched cells.
        if (i == 0 && !changeCells.empty()) {
            steps[i].setData(list[i], changeCells);
        } else {
            steps[i].setData(list[i]);
        }
    }
    return steps;
}

std::vector<GameStep> GameCoreUtil::msgStepToArtStep(const std::vector<BattleSteps>& list, CellCoordinate tar) {
    // Coordinates are enough here, as setData() reads nothing else from these cells.
    return msgStepToGameStep(list, {Cell{.x = tar.x, .y = tar.y}});
}

std::vector<ChaliceStep> GameCoreUtil::chaliceToStep(const TheChalice& data) {
    return {{data.sourceCellAndChangeCellAfterUseProps1, msgStepToGameStep(data.theChalice1)},
            {data.sourceCellAndChangeCellAfterUseProps2, msgStepToGameStep(data.theChalice2)}};
}

bool GameCoreUtil::isSpecialEff(const Cell& c) {
    return c.frozen || c.color == BallColor::box || c.color == BallColor::world ||
           c.specialEffects > SpecialEffect::ordinary;
}

bool GameCoreUtil::isExceptSpecialEff(const Cell& c, SpecialEffect spe) {
    // The effect is compared first, so even a frozen ball gives false if its effect is `spe`.
    return c.specialEffects != spe && isSpecialEff(c);
}

bool GameCoreUtil::isExceptColor(const Cell& c, BallColor co) {
    return c.color != co && isSpecialEff(c);
}

bool checkIsSpecial(const Cell& c1, const Cell& c2) {
    const bool world1 = c1.color == BallColor::world, world2 = c2.color == BallColor::world;
    // Exactly one world ball fires with any partner but a box. Two of them, or one beside a box,
    // fall through to the test below.
    if (world1 != world2 && (world1 ? c2 : c1).color != BallColor::box) return true;
    const auto live = [](const Cell& c) {
        return !c.frozen && c.specialEffects >= SpecialEffect::vertical && c.specialEffects <= SpecialEffect::garren;
    };
    return live(c1) && live(c2);
}

}  // namespace orb
