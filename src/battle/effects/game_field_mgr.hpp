// Draws the match's field rule: the frames that the server lists, their introduction before the first turn, their
// removal during a wave and their update after each result. It never decides where a frame is or what it scores. What
// each rule shows is told in `field_rules.hpp`; this runs the match's rule with its waits.
#pragma once

#include "battle/effects/effect_pools.hpp"
#include "battle/effects/field/field_rules.hpp"
#include "framework/core/singleton_behaviour.hpp"

namespace orb {

struct RemoveBallData;

class GameFieldMgr : public SingletonBehaviour<GameFieldMgr> {
public:
    // The parents of the overlays beneath and above the balls, both at the centre of the board.
    GameFieldMgr(Node& bottom, Node& up) : bottomField(bottom), upField(up) {}

    void setData(std::vector<FieldCellInfo> list, std::optional<HighLightInfo> hightInfo);
    // Puts every overlay away, and drops an introduction or update that is still waiting. Also for the end of a match.
    void initHide();

    // The introduction. It ends by calling `GameMgr::sendTimeReq(true)`.
    void initField();
    // The update after a result. It ends, at once or after its pause, with one call of `GameMgr::realBattleEnd`.
    void changeField(const std::vector<FieldCellInfo>& list, const std::optional<HighLightInfo>& highInfo);
    // Plays the removal of the frames that a wave clears, and raises the wave's wait.
    void removeField(const std::vector<Cell>& frams, RemoveBallData& rdata);

    const std::optional<HighLightInfo>& highInfo() const { return _curHighInfo; }

    // Probes: read by the tests and the soak, never by the game.
    bool allRecovered() const;

protected:
    void build() override;

private:
    // The match's rule.
    FieldRule& rule();
    Routine introduce(FieldRule* rule);
    Routine change(FieldRule* rule, std::vector<FieldCellInfo> list, std::optional<HighLightInfo> highInfo);

    Node& bottomField;
    Node& upField;
    std::vector<FieldCellInfo> cells;
    std::optional<HighLightInfo> _curHighInfo;
    FlashFrame* falshEff = nullptr;

    // The pools of every rule's overlays.
    EffectPools pools_;

    // The rules with something to show; any other is `plainRule_`.
    FieldRules rules_;
    FieldRule plainRule_;
};

}  // namespace orb
