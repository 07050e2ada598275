/*
 * Plays one configured clear animation. `playByCfg` loads the skeleton, places it by the row's
 * position type and stores the duration; `PlayEffect` then replays it and starts the countdown, so
 * it has to come second.
 */
#include "battle/effects/clear/clear_effect.hpp"

#include <fmt/format.h>

#include "battle/effects/effect_helpers.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "framework/tables/rows.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {
namespace {

// Compared with the table's `posType` numbers, so the order must not change.
enum PosType { OnBall, WholeRow, WholeColumn, AroundBall };

}  // namespace

void ClearEffect::build() {
    ani = &addSkeleton("ani", {});
}

void ClearEffect::playByCfg(const DetonateConfig& cfg, Vec2 pos, bool guide) {
    setSingleUse(guide);
    // A countdown still running from an earlier use would end the effect before `PlayEffect`.
    stopCounting();
    setActive(true);
    leftTime = cfg.elapsedTime;
    setData(cfg.url, cfg.resName, cfg.aniName);
    // The sparks of the balls that a line or a bomb clears would otherwise drown it.
    if (cfg.posType == OnBall) {
        node().moveToFirst();
    } else {
        node().moveToLast();
    }
    switch (cfg.posType) {
        case OnBall:
        case AroundBall:
            setPos(pos.x + cfg.offX, pos.y + cfg.offY, cfg.rotationZ);
            scaleToBoard();
            break;
        case WholeRow:
            // A row's effect is centred across the board and takes just its height from the ball,
            // so only its thickness follows the board's scale; the column below does the same the
            // other way round.
            setPos(0, pos.y + cfg.offY, cfg.rotationZ);
            node().scale = {1, boardScale()};
            break;
        case WholeColumn:
            setPos(pos.x + cfg.offX, 0, cfg.rotationZ);
            node().scale = {boardScale(), 1};
            break;
        default: break;
    }
}

void ClearEffect::PlayEffect() {
    ani->Replay();
    countDown(leftTime, Until::BelowZero);
}

void ClearEffect::setData(std::string_view id, std::string_view res, std::string_view aniName) {
    std::string path = fmt::format("effect/Board/xiaochu/{0}/{1}_SkeletonData", id, res);
    // Reloading is skipped while the reused object already holds this skeleton.
    if (path != urlName) {
        urlName = std::move(path);
        ani->Skeleton().load(urlName);
    }
    ani->Change(aniName);
}

void ClearEffect::setPos(float x, float y, float rorotationZ) {
    node().position = {x, y};
    node().rotation = rorotationZ;
}

}  // namespace orb
