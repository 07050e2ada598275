// The cards that play one effect over the cells that the server chose, and perhaps change some balls in place.
#include <algorithm>
#include <tuple>

#include "battle/screen/battle_hud.hpp"
#include "cards/effects/cell_effects.hpp"
#include "cards/effects/chariot_effect.hpp"
#include "cards/effects/death_effects.hpp"
#include "cards/effects/garren_effect.hpp"
#include "cards/effects/staggered_effects.hpp"
#include "cards/effects/star_effect.hpp"
#include "cards/effects/world_effects.hpp"
#include "cards/playback/skill.hpp"

namespace orb {

Routine showStarSkill(Skill skill) {
    // Without battle steps firstStep gives an empty record, so the star gets no cells and the full
    // time is still waited.
    skill.effects.showStar(skill.firstStep().disappearCells);
    co_await seconds(StarEffect::delayTime + StarEffect::disTime);
}

Routine showTemperateSkill(Skill skill) {
    skill.effects.showThemperance(skill.firstStep().disappearCells);
    co_await seconds(ThemperanceEffect::delayTime + ThemperanceEffect::disTime);
}

// The balls turn as the hearts land; the pause lets the player see them before the cascade.
Routine showLoversSkill(Skill skill) {
    skill.effects.showLovers(skill.changes());
    co_await seconds(LoversEffect::delayTime + LoversEffect::disTime);
    skill.board.changeBallColor(skill.changes(), false);
    co_await seconds(0.5f);
}

Routine showSunSkill(Skill skill) {
    skill.effects.showSun(skill.result.triggerPoint);
    co_await seconds(SunEffect::delayTime + SunEffect::disTime);
}

Routine showHermitSkill(Skill skill) {
    skill.effects.showHermit(skill.changes());
    co_await seconds(HermitEffect::delayTime + HermitEffect::disTime);
    skill.board.changeBallTempEff(skill.changes(), true);
    co_await seconds(0.2f);
}

Routine showJustice(Skill skill) {
    const Cell* trigger = skill.firstOf(skill.result.triggerPoint, "triggerPoint");
    // Leaves at once, as there is no effect to wait for; firstOf has logged the missing trigger.
    if (!trigger) co_return;
    skill.effects.showJustice(*trigger);
    co_await seconds(JusticeEffect::delayTime + JusticeEffect::aniTime);
}

Routine showMagicineSkill(Skill skill) {
    // The reference holds for the whole routine: it points into the result or to firstStep's
    // static empty record.
    const BattleSteps& step = skill.firstStep();
    skill.effects.showMagicine(step.disappearCells, step.specialDisappears);
    co_await seconds(MagicineEffect::delayTime + MagicineEffect::disTime);
}

// The cells stay sorted for the cascade.
Routine showHangedmanSkill(Skill skill) {
    // Sorts the result's own list, by column and then by row, before the effect and the cascade
    // read it: (2,0), (0,3), (0,1) becomes (0,1), (0,3), (2,0). The guard is needed because an
    // empty list has no steps[0].
    if (auto& steps = skill.result.battleSteps; !steps.empty()) {
        std::ranges::sort(steps[0].disappearCells, {}, [](CellCoordinate cell) { return std::tuple(cell.x, cell.y); });
    }
    skill.effects.showHangedman(skill.firstStep().disappearCells);
    co_await seconds(HangedmanEffect::delayTime + HangedmanPig::aniTime);
}

Routine showDeathSkill(Skill skill) {
    skill.effects.showDeath(skill.firstStep().disappearCells);
    co_await seconds(DeathEffect::aniTime);
    skill.effects.hideAni();
}

Routine showHighPriestressSkill(Skill skill) {
    using Effect = PriestressEffect;
    skill.effects.showPriestress(skill.result.useTheHighPriestess);
    co_await seconds(0.2f);
    skill.board.changeBallTempEff(skill.changes(), true);
    // The balls have been told to change 0.2 s into the show, and the rest of it runs on after
    // that. Its length grows by one disTime for each unit of the board's size.
    co_await seconds(Effect::disTime * GameCoreView::size() + Effect::lineTime + Effect::delayTime + 0.2f);
}

Routine showChariotSkill(Skill skill) {
    skill.effects.showChariot(skill.result.chariots);
    co_await seconds(ChariotEffect::delayTime + ChariotEffect::hideTime);
}

// The roar shakes every ball; those that are to change drop off the board and come back in their new colour.
Routine showStrengthSkill(Skill skill) {
    skill.effects.showStrength();
    co_await seconds(CardEffView::strengthShakeTime);
    for (GameBall* ball : skill.board.balls()) ball->showStrengthAni();
    co_await seconds(CardEffView::strengthColorTime);
    for (const auto& [source, change] : skill.changes()) {
        // A pair with the same colour on both sides gets no drop. The second loop still calls
        // changeColor for its ball but leaves out the shake.
        if (source.color == change.color) continue;
        if (GameBall* ball = skill.ballAt(source.coordinate())) ball->showStrengthDrop();
    }
    co_await seconds(CardEffView::strengthAddTime);
    for (const auto& [source, change] : skill.changes()) {
        // Here the ball is looked up by the change cell, in the loop above by the source cell. A
        // missing one is logged and skipped.
        GameBall* ball = skill.ballAt(change.coordinate());
        if (!ball) continue;
        ball->changeColor(change.color);
        if (source.color != change.color) ball->playShake("changTemp");
    }
    co_await seconds(CardEffView::strengthDelayTime);
}

Routine showGarrenSkill(Skill skill) {
    using Effect = GarrenEffect;
    skill.effects.showGarren(skill.sourceBalls(skill.changes()));
    co_await seconds(Effect::dropStartTime + Effect::dropTime + Effect::idleTime + Effect::disTime);
    skill.board.changeBallTempEff(skill.changes(), false);
    co_await seconds(1);
}

Routine showBladeSkill(Skill skill) {
    // The copy lives in the routine's frame, so its list holds across the waits. If the record is
    // missing, the log says so and the show still keeps its full time.
    const TheBlade blade = skill.need(skill.result.theBlade, "theBlade");
    skill.effects.showBlade();
    co_await seconds(BladeEffect::delayTime);
    skill.effects.showBladeEff(blade.generateBlades);
    co_await seconds(BladeEffect::aniTime);
    // The balls to change come from the blade's own record, not from changes().
    skill.board.changeBallTempEff(blade.generateBlades);
    co_await seconds(0.5f);
}

Routine showWorldSkill(Skill skill) {
    skill.effects.showWorld(skill.changes());
    // Long enough for the slowest planet: 3.1667 s until it shows, 1 s on show and 0.5 s of flight
    // make 4.6667 s. The balls take on their planets as the last ones arrive.
    co_await seconds(WorldEffect::delayTime3 + WorldEffect::disTime + WorldEffect::waitTime);
    int planets = 0;
    for (const auto& [source, change] : skill.changes()) {
        // Counted before the ball is looked up, so a missing ball leaves a gap and the later ones
        // keep the number of their place in the list. Numbers start at 1, as WorldIcon expects.
        ++planets;
        if (GameBall* ball = skill.ballAt(change.coordinate())) ball->showWorldAni(change, planets);
    }
    co_await seconds(0.5f);
    skill.view.hud().showWorlds();
    skill.view.worldNum += planets;
}

}  // namespace orb
