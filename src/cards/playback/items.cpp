// The perks. Each makes one gesture and waits for it; the cascade carries the rest.
#include "battle/effects/clear/cell_marks.hpp"
#include "battle/effects/clear_eff_view.hpp"
#include "battle/effects/effect_helpers.hpp"
#include "cards/effects/cell_effects.hpp"
#include "cards/playback/skill.hpp"

namespace orb {
namespace {

// For a perk whose whole effect is in its cascade: it hovers over the one ball that it strikes, or over the middle of
// the board, while the struck balls light up.
Routine windUp(Skill skill, float time) {
    const std::vector<CellCoordinate>& struck = skill.firstStep().disappearCells;
    for (const CellCoordinate cell : struck) {
        if (GameBall* ball = skill.board.GetBall(cell)) ClearEffView::Instance()->showHightLightEff(*ball, time);
    }
    skill.effects.showPerk(skill.result.propId, struck.size() == 1 ? cellPosition(struck[0]) : Vec2(0), time);
    co_await seconds(time);
}

}  // namespace

Routine showHummerSkill(Skill skill) {
    if (const auto* cell = skill.firstOf(skill.firstStep().disappearCells, "a cell to strike")) {
        ClearEffView::Instance()->showHummerEff(*cell);
    }
    co_await seconds(HummerEffect::aniTime);
}

Routine showBombSkill(Skill skill) {
    if (const Cell* cell = skill.firstOf(skill.result.triggerPoint, "triggerPoint")) skill.effects.showBomb(*cell);
    co_await seconds(BombEffect::aniTime);
}

Routine showChangeRocketSkill(Skill skill) {
    skill.board.changeBallTempEff(skill.changes(), true);
    co_await seconds(0.5f);
}

Routine showArrowSkill(Skill skill) {
    return windUp(skill, 1);
}

Routine showMagicWandSkill(Skill skill) {
    return windUp(skill, 1);
}

Routine showOwlSkill(Skill skill) {
    constexpr float flightTime = 0.5f;
    for (const auto& pair : skill.changes()) skill.trade(pair, flightTime);
    co_await seconds(flightTime);
}

Routine showExchangeSkill(Skill skill) {
    if (!skill.result.changeCells.empty()) skill.exchange();
    co_await seconds(GameBall::swapTime);
}

Routine showEnergyCellSkill(Skill skill) {
    skill.board.changeBallColor(skill.changes(), true);
    co_await seconds(0.5f);
}

Routine showTriggerSkill(Skill skill) {
    return windUp(skill, 0.5f);
}

}  // namespace orb
