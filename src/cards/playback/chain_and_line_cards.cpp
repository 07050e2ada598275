// The cards that spread from cell to neighbouring cell, and those that act along rows and columns.
#include <algorithm>

#include "cards/effects/ball_effects.hpp"
#include "cards/effects/devil_effects.hpp"
#include "cards/effects/mepress_effects.hpp"
#include "cards/effects/tower_effects.hpp"
#include "cards/playback/skill.hpp"

namespace orb {

Routine showDevilSkill(Skill skill) {
    const auto devils = GenerateDevilData(skill.result.triggerPoint);
    if (devils.empty()) co_return skill.lacks("triggerPoint");
    skill.effects.showDevil(devils);
    // The wait grows with the chain: a last index of 6 adds six times enterLoopTime. This takes
    // the last entry to be the latest step.
    const float growTime = DevilEffect::enterLoopTime * devils.back().index;
    co_await seconds(DevilEffect::delayTime + DevilEffect::disTime + growTime + 2);
    skill.effects.recoverDevilEff();
}

// The cells of one step turn together. The cascade waits for the banner, and at least a second for the last of them.
Routine showHierophantSkill(Skill skill) {
    constexpr float stepTime = HierophantEffect::aniTime + HierophantEffect::disTime;
    const auto hierophants = GenerateHierophantData(skill.result.triggerPoint, skill.changes());
    skill.effects.showHierophant();
    co_await seconds(HierophantEffect::delayTime);

    // What the banner still has to run after its delay. Each step's wait is taken off, and a long
    // chain can bring it below zero.
    float remaining = HierophantEffect::hideTime - HierophantEffect::delayTime;
    int step = 1;
    for (const HierophantData& link : hierophants) {
        if (link.index == 0) continue;
        // The entries must come grouped by index. Indices 0, 1, 1, 2, 3 skip the first, show the
        // next two at once, and wait once before 2 and once before 3.
        if (link.index != step) {
            step = link.index;
            remaining -= stepTime;
            co_await seconds(stepTime);
        }
        if (GameBall* ball = skill.ballAt({link.x, link.y})) skill.effects.showSingleHierophant(link, *ball);
    }
    co_await seconds(std::max(remaining, 1.f));
}

Routine showFoolSkill(Skill skill) {
    const TheFool fool = skill.need(skill.result.theFool, "theFool");
    // A missing record comes back empty and ends here too, before any effect is shown.
    if (fool.greedySnake.empty()) co_return skill.lacks("a snake");
    const float crawlTime = skill.effects.showFool(fool, generateFoolData(fool));
    co_await seconds(crawlTime + 0.3f);
}

Routine showJudgementSkill(Skill skill) {
    // The swap plays out first, so that the judgement is shown over the balls in their new cells.
    // Without changeCells there is no swap and no wait.
    if (!skill.result.changeCells.empty()) {
        skill.exchange();
        co_await seconds(GameBall::swapTime);
    }
    const auto judges = GenerateJudgementData(skill.need(skill.result.Judgement, "Judgement"));
    co_await seconds(skill.effects.showJudge(judges));
}

Routine showTowerSkill(Skill skill) {
    auto& cells = skill.result.towerResp;
    // An empty list is logged but does not end the show: the effect is still called and keeps its
    // time.
    if (cells.empty()) skill.lacks("towerResp");
    const auto towers = GenerateTowerData(cells);
    skill.effects.showTower(towers, cells);
    co_await seconds(TowerEffect::delayTime + TowerEffect::aniTime);
}

// The balls change as their pictures land on them.
Routine showMepressSkill(Skill skill) {
    constexpr float landingTime = MepressIcon::delayTime + MepressEffect::delayTime;
    const auto mepressDatas = GenerateMepressData(skill.result.theQueen, skill.changes(), GameCoreView::size());
    skill.effects.showMepress(mepressDatas);
    co_await seconds(landingTime);
    skill.board.changeBallTempEff(skill.changes(), false);
    // The two waits add up to hideTime, so a change of the landing time moves the moment of the
    // change without lengthening the show.
    co_await seconds(MepressEffect::hideTime - landingTime);
}

}  // namespace orb
