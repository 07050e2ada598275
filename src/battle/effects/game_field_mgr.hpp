// Draws the match's field rule: the frames that the server lists, their introduction before the first turn, their
// removal during a wave and their update after each result. It never decides where a frame is or what it scores.
#pragma once

#include "battle/effects/effect_pools.hpp"
#include "battle/effects/field/field_frames.hpp"
#include "framework/core/singleton_behaviour.hpp"

namespace orb {

class FlashFrame;
struct RemoveBallData;

class GameFieldMgr : public SingletonBehaviour<GameFieldMgr> {
public:
    // The parents of the overlays beneath and above the balls, both at the centre of the board.
    GameFieldMgr(Node& bottom, Node& up) : bottomField(bottom), upField(up) {}

    void setData(std::vector<FieldCellInfo> list, std::optional<HighLightInfo> hightInfo);
    // Puts every overlay away, and drops an introduction or update that is still waiting. Also for the end of a match.
    void initHide();
    bool allRecovered() const;

    // The introduction. It ends by calling `GameMgr::sendTimeReq(true)`.
    void initField();
    // The update after a result. It ends, at once or after its pause, with one call of `GameMgr::realBattleEnd`.
    void changeField(const std::vector<FieldCellInfo>& list, const std::optional<HighLightInfo>& highInfo);
    // Plays the removal of the frames that a wave clears, and raises the wave's wait.
    void removeField(const std::vector<Cell>& frams, RemoveBallData& rdata);

    const std::optional<HighLightInfo>& highInfo() const { return _curHighInfo; }

protected:
    void build() override;

private:
    Routine introduce();
    Routine moveFlashFrame(FieldCellInfo cell);
    Routine endBattleAfter(float pause);

    void addFrames(const std::vector<FieldCellInfo>& list);
    FieldFrame& takeFrame();
    FieldFrame* frameOn(CellCoordinate cell) const;

    DynamicBorder& GetDynamicBorder() { return dynamicPool.take(); }
    HighEnergyFrame& GetHighEnergyFrame() { return highEnergyPool.take(); }
    BurstFrame& GetBurstFrame() { return burstPool.take(); }

    Node& bottomField;
    Node& upField;
    std::vector<FieldCellInfo> cells;
    std::optional<HighLightInfo> _curHighInfo;
    FlashFrame* falshEff = nullptr;

    EffectPools pools_;
    EffectPool<DynamicBorder> dynamicPool;
    EffectPool<HighEnergyFrame> highEnergyPool;
    EffectPool<BurstFrame> burstPool;
};

}  // namespace orb
