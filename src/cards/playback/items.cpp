// The perks. Each makes one gesture and waits for it; the cascade carries the rest.
#include "battle/effects/clear/cell_marks.hpp"
#include "battle/effects/clear_eff_view.hpp"
#include "cards/effects/cell_effects.hpp"
#include "cards/playback/skill.hpp"

namespace orb {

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

Routine showArrowSkill(Skill) {
    co_await seconds(1);
}

Routine showMagicWandSkill(Skill) {
    co_await seconds(1);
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

Routine showTriggerSkill(Skill) {
    co_await seconds(0.5f);
}

}  // namespace orb
