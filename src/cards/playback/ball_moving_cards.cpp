// The cards that move balls across the board before their cascade.
#include <algorithm>

#include "battle/effects/effect_helpers.hpp"
#include "cards/effects/ball_effects.hpp"
#include "cards/effects/wheel_effect.hpp"
#include "cards/playback/moon_tide.hpp"
#include "cards/playback/skill.hpp"

namespace orb {
namespace {

using Wheel = std::vector<mapMove>;

// Every cell that is left is also entered, so no ball is lost and no hole is made.
bool isRing(const Wheel& wheel) {
    std::vector<CellCoordinate> left, entered;
    for (const mapMove& move : wheel) {
        left.push_back({move.srcX, move.srcY});
        entered.push_back({move.dstX, move.dstY});
    }
    // The order is ignored, so a ring may be listed from any of its cells. Moves (0,0) to (1,0)
    // and (1,0) to (0,0) pass; (0,0) to (1,0) and (1,0) to (2,0) fail, as nothing enters (0,0).
    // Two empty lists would match, hence the separate test for an empty wheel.
    return !wheel.empty() && std::ranges::is_permutation(left, entered);
}

Routine turnWheels(Skill skill, std::vector<Wheel> wheels) {
    // Broken wheels go before anything is shown, with one line in the log for them all, and the
    // rest still turn.
    if (std::erase_if(wheels, std::not_fn(isRing)) > 0) skill.lacks("a closed ring for each wheel");
    for (const Wheel& wheel : wheels) skill.effects.showWheelEff(wheel);
    co_await seconds(WheelEffect::scaleTime);
    for (const Wheel& wheel : wheels) {
        for (const mapMove& move : wheel) {
            GameBall* ball = skill.ballAt({move.srcX, move.srcY});
            if (!ball) continue;
            // Within a ring the destination is another move's source, so the ball gives up its old
            // entry before it is sent on.
            skill.board.removeFromDict(*ball);
            ball->resetPos(move.dstX, move.dstY, WheelEffect::aniTime);
        }
    }
    // The quarter turn and then the closing: 0.75 + 0.2 = 0.95 s.
    co_await seconds(WheelEffect::aniTime + WheelEffect::scaleTime);
}

Routine waveWand(Skill skill, std::vector<mapMove> moves) {
    CardEffView::Balls balls;
    for (const mapMove& move : moves) {
        if (GameBall* ball = skill.ballAt({move.srcX, move.srcY})) balls.push_back(ball);
    }
    if (balls.empty()) co_return skill.lacks("a ball for each wand");

    // The first ball found sets the colour for the whole wand.
    skill.effects.showLeangleColor(drawnColor(balls.front()->gridType()));
    skill.effects.showLeangleEff(balls);
    co_await seconds(LeangleEffect::delayTime);
    skill.board.resetBoard(moves, false);
    co_await seconds(LeangleEffect::waitTime);
    skill.effects.clearLeangleEffs();
}

}  // namespace

Routine showMoonSkill(Skill skill) {
    MoonTide tide(skill.board);
    tide.GenerateMoonData(skill.changes());
    skill.effects.showMoon(skill.sourceBalls(skill.changes()));
    co_await seconds(MoonEffect::delayTime);
    skill.effects.showMoonEff();
    // GetMoonMoveBall takes the balls of a hop out of the dictionary. They go back in before the
    // wait, as the next call finds the pushed balls and their neighbours by cell.
    for (auto movers = tide.GetMoonMoveBall(); !movers.empty(); movers = tide.GetMoonMoveBall()) {
        for (GameBall* ball : movers) {
            ball->moveByMoon();
            skill.board.AddBallToDict(*ball);
        }
        co_await seconds(MoonEffect::aniTime + MoonEffect::disTime);
    }
    skill.effects.recoverMoonEffs();
}

Routine showEmperorSkill(Skill skill) {
    skill.effects.showEmperorEff();
    co_await seconds(EmperorEffect::delayTime);
    // The pairs trade one after another, so a later pair may name a cell that an earlier one has
    // refilled. A pair without both balls costs no wait.
    for (const auto& pair : skill.changes()) {
        GameBall* pushed = skill.trade(pair, EmperorEffect::delayTime);
        if (!pushed) continue;
        skill.effects.showSingleEmperorEff(*pushed, pair);
        co_await seconds(EmperorEffect::delayTime);
    }
    skill.effects.hideAni();
    co_await seconds(1);
}

Routine showWheelSkill(Skill skill) {
    const TheWheelOfFortune wheel = skill.need(skill.result.theWheelOfFortune, "theWheelOfFortune");
    skill.effects.showWheel();
    co_await seconds(0.5f);
    // A group starts only after the waits of the one before, so it picks up the balls where that
    // one left them. A group that is not set takes no time.
    if (wheel.firstWheels) co_await turnWheels(skill, *wheel.firstWheels);
    if (wheel.secondWheels) co_await turnWheels(skill, *wheel.secondWheels);
    if (wheel.thirdWheels) co_await turnWheels(skill, *wheel.thirdWheels);
}

Routine showLeangleSkill(Skill skill) {
    skill.effects.showLeangle();
    co_await seconds(LeangleEffect::stopTime);
    for (const TheWand& wand : skill.result.theWands) co_await waveWand(skill, wand.moves);
    skill.effects.endLeangleEff();
    co_await seconds(1);
}

}  // namespace orb
