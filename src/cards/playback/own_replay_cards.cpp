// The cards that do something between or after the steps of their cascade, and so play it themselves.
#include "battle/board/game_core_util.hpp"
#include "battle/screen/battle_places.hpp"
#include "cards/effects/aeon_effects.hpp"
#include "cards/effects/art_effects.hpp"
#include "cards/effects/chalice_effects.hpp"
#include "cards/playback/skill.hpp"

namespace orb {
namespace {

Routine playCascade(Skill skill) {
    return skill.view.replay().runSteps(GameCoreUtil::msgStepToGameStep(skill.result.battleSteps));
}

Routine playShuffle(Skill skill) {
    return skill.view.replay().shuffle(skill.result.board);
}

std::vector<CellCoordinate> findSpecialBallPos(const BallBoard& board) {
    std::vector<CellCoordinate> cells;
    for (const GameBall* ball : board.balls()) {
        const SpecialEffect effect = ball->effType();
        // The test leans on the order of the enumerators: everything from vertical to rocket
        // counts as special, both ends included.
        if (effect >= SpecialEffect::vertical && effect <= SpecialEffect::rocket) cells.push_back(ball->key());
    }
    return cells;
}

Routine runArtSteps2(Skill skill, std::vector<GameStep> steps) {
    co_await skill.view.replay().runSteps(std::move(steps));
    co_await playShuffle(skill);
}

// After the paint's cascade a light wanders among the special balls, and the one it settles on goes off.
Routine runArtSteps1(Skill skill, std::vector<BattleSteps> lit) {
    // The cascade comes first because the light wanders among the special balls that are on the
    // board after it.
    co_await playCascade(skill);
    // An empty `lit` passes without a log line; a first step that names no special ball gets one.
    // Either way the routine goes on to runArtSteps2 without a light, and so still reaches the
    // shuffle.
    const auto* chosen =
        lit.empty() ? nullptr : skill.firstOf(lit.front().specialDisappears, "a special ball to light");
    if (!chosen) co_return co_await runArtSteps2(skill, GameCoreUtil::msgStepToGameStep(lit));
    const CellCoordinate target = chosen->specialCell.coordinate();
    skill.effects.showArtLight(findSpecialBallPos(skill.board), target);
    co_await seconds(ArtLight::durationTime + 0.1f);
    co_await runArtSteps2(skill, GameCoreUtil::msgStepToArtStep(lit, target));
}

Routine runChaliceSteps(Skill skill, const ChaliceStep& pass) {
    return skill.view.replay().runSteps(pass.steps);
}

Routine exeChaliceSteps(Skill skill, std::vector<ChaliceStep> chalice) {
    for (const ChaliceStep& pass : chalice) {
        for (const auto& [source, change] : pass.changes) {
            // A missing ball is passed over silently here, as sourceBalls below logs the same
            // cell.
            if (GameBall* ball = skill.board.GetBall(source)) ball->setChaliceData(change.color);
        }
        skill.effects.showChaliceEff(skill.sourceBalls(pass.changes));
        co_await seconds(ChaliceEffect::lineTime + ChaliceEffect::aniTime);
        // The address tells the last pass from the others, even if two passes hold equal data.
        // Every ball on the board drops its chalice before that pass plays its steps, not after.
        if (&pass == &chalice.back()) {
            for (GameBall* ball : skill.board.balls()) ball->hideChalice();
        }
        co_await runChaliceSteps(skill, pass);
    }
}

Routine runAeonStep(Skill skill, std::vector<Cell> bombs) {
    co_await playCascade(skill);
    // The bombs come after the shuffle, so that they are laid on the board as it leaves it.
    co_await playShuffle(skill);
    co_await skill.view.replay().layAeonBombs(std::move(bombs));
}

}  // namespace

Routine showArtSkill(Skill skill) {
    const Arts arts = skill.need(skill.result.arts, "arts");
    const auto lines = GenerateArtData(arts.artPoints);
    skill.effects.showArt(lines);
    // The wait grows by one lightTime for each line: three lines take delayTime, three times
    // lightTime and 0.2 s.
    co_await seconds(ArtEffect::delayTime + ArtEffect::lightTime * static_cast<float>(lines.size()) + 0.2f);
    skill.board.changeBallColor(skill.changes(), false);
    skill.effects.hideArtEff();
    co_await seconds(0.5f);
    co_await runArtSteps1(skill, arts.steps);
}

Routine showChaliceSkill(Skill skill) {
    if (const auto& chalice = skill.result.theChaliceResp) {
        skill.effects.showChalice();
        co_await seconds(ChaliceEffect::delayTime);
        co_await exeChaliceSteps(skill, GameCoreUtil::chaliceToStep(*chalice));
    } else {
        // Without its record the card falls back to the plain cascade, and the shuffle below
        // follows in both cases.
        skill.lacks("theChaliceResp");
        co_await playCascade(skill);
    }
    co_await playShuffle(skill);
}

// The balls that fly to the card keep their cells until the cascade's first wave removes them.
Routine showAeonSkill(Skill skill) {
    const EternalInfo eternal = skill.need(skill.result.eternalInfo, "eternalInfo");
    skill.effects.showAeon();
    co_await seconds(AeonEffect::delayTime);
    for (GameBall* ball : skill.board.balls()) ball->showAeonAni();
    for (const CellCoordinate cell : skill.firstStep().disappearCells) {
        // All of them get the same rockTime, so the one wait after the loop covers every flight.
        if (GameBall* ball = skill.ballAt(cell)) ball->flyToPos(BattlePlaces::selfCard, AeonEffect::rockTime);
    }
    co_await seconds(AeonEffect::rockTime);
    co_await runAeonStep(skill, eternal.bombList);
}

}  // namespace orb
