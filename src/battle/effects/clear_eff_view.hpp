// The driver of the elimination effects: one entry for each kind of removal, the flyers, the extra-move banner and the
// ball highlights. Several effects remove their balls themselves, by calling the battle screen when they reach them;
// the replay's waits (RemoveWaitTime) leave them the time for it.
//
// Its node lies at the centre of the board, above the balls, so local positions are the board's.
#pragma once

#include "battle/effects/clear/arrow_effect.hpp"
#include "battle/effects/clear/cell_marks.hpp"
#include "battle/effects/clear/clear_effect.hpp"
#include "battle/effects/clear/flyers.hpp"
#include "battle/effects/clear/rocket_effects.hpp"
#include "battle/effects/clear/special_clears.hpp"
#include "battle/effects/clear/treasure_chest.hpp"
#include "battle/effects/effect_pools.hpp"
#include "framework/core/singleton_behaviour.hpp"

namespace orb {

class GameBall;
struct RemoveBallData;

// One cell of a burst frame's cross; `index` is 0 for the inner ring and 1 for the outer.
struct BurstData {
    int posX = 0, posY = 0, index = 0;
    bool operator==(const BurstData&) const = default;
};

class ClearEffView : public SingletonBehaviour<ClearEffView> {
public:
    // Where the flyers end, blue for the local player. The heads-up display sets them.
    Node* bluePos = nullptr;
    Node* redPos = nullptr;
    Node* blueEnergyPos = nullptr;
    Node* redEnergyPos = nullptr;

    // `id` is a row of DetonateTbl; without such a row nothing shows.
    void showClearEffect(int id, Vec2 pos);
    // From a world point.
    void showAddScore(float x, float y);
    void showAddEnergy(float x, float y, bool isBlue);

    void showCowBoyClearEffect(const SpecialDisappear& data);
    void showTreasureClearEffect(const std::vector<CellCoordinate>& cells);
    void showBurstClearEffect(int posX, int posY);
    void showArrowClearEffect(const SpecialDisappear& data, RemoveBallData& rdata);
    void showHummerEff(CellCoordinate cell);
    void showRocketEffect(const SpecialDisappear& data);
    void showBaldeEffect(const SpecialDisappear& data);
    // `cells` are the two of the move's swap. Without them the marks leave from the world ball's own cell.
    void showWorldEffect(const SpecialDisappear& data, const std::vector<Cell>& cells);
    void showGarrenEffect(const SpecialDisappear& data, Vec2 pos);

    // At a world point.
    void showExtraMove(Vec2 pos);

    // A glow behind the ball: for a time, or, as the selection, until the next one or `hideHightLightEff`.
    void showHightLightEff(GameBall& b, float time);
    void showHightLightEff(GameBall& b);
    void hideHightLightEff();

    static std::vector<BurstData> GenerateBurstData(int x, int y);

    // For the end of a match: whatever still plays is put away and calls nothing back.
    void recoverAll();

    // Probes: read by the tests and the soak, never by the game.
    bool allRecovered() const;

protected:
    void build() override;

private:
    Routine clearWorldCells(std::vector<Cell> cells);
    void hideExtraMove();

    ClearEffect& GetClearEffect() { return effPool.take(); }
    AddScoreEff& GetAddScoreEff() { return addScorePool.take(); }
    AddEnergyEff& GetAddEnergyEff() { return addEnergyPool.take(); }
    OrangeCowboy& GetOrangeCowboy() { return cowboyPool.take(); }
    TreasureChest& GetTreasureChest() { return treasurePool.take(); }
    BurstEffect& GetBurstEffect() { return burstPool.take(); }
    ArrowEffect& GetArrowEffect() { return arrowPool.take(); }
    RocketEffect& GetRocketEffect() { return rocketPool.take(); }
    RocketLine& GetRocketLine() { return rocketLinePool.take(); }
    BladeClearEffect& getBladeClearEffect() { return bladePool.take(); }
    WorldClearEffect& GetWorldClearEffect() { return worldPool.take(); }
    GraeenClearEffect& GetGraeenClearEffect() { return graeenPool.take(); }

    Node* mskContent = nullptr;
    SkeletonPlay* extraMoveAni = nullptr;
    HummerEffect* hummerEff = nullptr;
    Handle<HighlightEffect> tmpHight;

    EffectPools pools_;
    EffectPool<ClearEffect> effPool;
    EffectPool<AddScoreEff> addScorePool;
    EffectPool<AddEnergyEff> addEnergyPool;
    EffectPool<OrangeCowboy> cowboyPool;
    EffectPool<TreasureChest> treasurePool;
    EffectPool<BurstEffect> burstPool;
    EffectPool<ArrowEffect> arrowPool;
    EffectPool<RocketEffect> rocketPool;
    EffectPool<RocketLine> rocketLinePool;
    EffectPool<BladeClearEffect> bladePool;
    EffectPool<WorldClearEffect> worldPool;
    EffectPool<GraeenClearEffect> graeenPool;
};

}  // namespace orb
